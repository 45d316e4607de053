// SFML's key and controller events as the game reads them, on the SFML the
// build found (2.5, 2.6 or 3): every key the game knows and the keys beside
// them, each button of the common controller layout, the stick's and the
// D-pad's axes with the D-pad's vertical sign of each system, a controller
// pulled out, and controllers beyond the game's count.
#include <gtest/gtest.h>

#include <SFML/Config.hpp>

#include "platform/WindowEvent.h"
#include "platform/sfml/SfmlInput.h"
#include "platform/sfml/SfmlVersion.h"

namespace veltrisa {
namespace {

using Key = WindowEvent::Key;
using Kind = WindowEvent::Kind;
using PadButton = WindowEvent::PadButton;
using PadSource = WindowEvent::PadSource;
using SfKey = sf::Keyboard::Key;
using Axis = sf::Joystick::Axis;

// SFML's events as its window would make them: a union with a type on
// SFML 2, one class per event on SFML 3.
#if SFML_VERSION_MAJOR >= 3
sf::Event keyEvent(bool pressed, SfKey code, bool shift = false) {
    if (pressed) {
        sf::Event::KeyPressed key;
        key.code = code;
        key.shift = shift;
        return key;
    }
    sf::Event::KeyReleased key;
    key.code = code;
    key.shift = shift;
    return key;
}
sf::Event buttonEvent(bool pressed, unsigned int joystick, unsigned int button) {
    if (pressed) return sf::Event::JoystickButtonPressed{joystick, button};
    return sf::Event::JoystickButtonReleased{joystick, button};
}
sf::Event axisEvent(unsigned int joystick, Axis axis, float position) {
    return sf::Event::JoystickMoved{joystick, axis, position};
}
sf::Event connectionEvent(bool connected, unsigned int joystick) {
    if (connected) return sf::Event::JoystickConnected{joystick};
    return sf::Event::JoystickDisconnected{joystick};
}
sf::Event closedEvent() { return sf::Event::Closed{}; }
#else
sf::Event keyEvent(bool pressed, SfKey code, bool shift = false) {
    sf::Event event{};
    event.type = pressed ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    event.key.code = code;
    event.key.shift = shift;
    return event;
}
sf::Event buttonEvent(bool pressed, unsigned int joystick, unsigned int button) {
    sf::Event event{};
    event.type = pressed ? sf::Event::JoystickButtonPressed : sf::Event::JoystickButtonReleased;
    event.joystickButton.joystickId = joystick;
    event.joystickButton.button = button;
    return event;
}
sf::Event axisEvent(unsigned int joystick, Axis axis, float position) {
    sf::Event event{};
    event.type = sf::Event::JoystickMoved;
    event.joystickMove.joystickId = joystick;
    event.joystickMove.axis = axis;
    event.joystickMove.position = position;
    return event;
}
sf::Event connectionEvent(bool connected, unsigned int joystick) {
    sf::Event event{};
    event.type = connected ? sf::Event::JoystickConnected : sf::Event::JoystickDisconnected;
    event.joystickConnect.joystickId = joystick;
    return event;
}
sf::Event closedEvent() {
    sf::Event event{};
    event.type = sf::Event::Closed;
    return event;
}
#endif

struct KeyCase {
    SfKey sfml;
    Key game;
};

// The keypad's 8, 2, 4 and 6 come as Numpad8... on X11 with NumLock on or
// off, and on Windows with NumLock on; with it off Windows sends the arrows
// themselves. Its Enter comes as Enter everywhere.
const KeyCase Keys[] = {
    {SfKey::Up, Key::Up},
    {SfKey::Numpad8, Key::Up},
    {SfKey::Down, Key::Down},
    {SfKey::Numpad2, Key::Down},
    {SfKey::Left, Key::Left},
    {SfKey::Numpad4, Key::Left},
    {SfKey::Right, Key::Right},
    {SfKey::Numpad6, Key::Right},
    {SfKey::Enter, Key::Enter},
    {SfKey::Space, Key::Space},
    {SfKey::Escape, Key::Escape},
    {SfKey::Num1, Key::Digit1},
    {SfKey::Num2, Key::Digit2},
    {SfKey::Num3, Key::Digit3},
    {SfKey::Num4, Key::Digit4},
    {SfKey::Num5, Key::Digit5},
    {SfKey::N, Key::N},
    {SfKey::F5, Key::F5},
    // Their neighbours are no command: the keypad's diagonals and middle,
    // the next digit, the keypad's digits for panel buttons, other letters.
    {SfKey::Numpad5, Key::Other},
    {SfKey::Numpad7, Key::Other},
    {SfKey::Numpad1, Key::Other},
    {SfKey::Num6, Key::Other},
    {SfKey::Num0, Key::Other},
    {SfKey::Numpad3, Key::Other},
    {SfKey::M, Key::Other},
    {SfKey::F4, Key::Other},
    {SfKey::Unknown, Key::Other},
};

TEST(SfmlInput, EveryKeyPressAndReleaseNamesTheGamesKey) {
    sfml::PadEvents pads;
    for (const KeyCase& c : Keys) {
        SCOPED_TRACE(static_cast<int>(c.sfml));
        for (const bool pressed : {true, false}) {
            WindowEvent out;
            ASSERT_TRUE(sfml::translateEvent(keyEvent(pressed, c.sfml), pads, out));
            EXPECT_EQ(out.kind, pressed ? Kind::KeyPressed : Kind::KeyReleased);
            EXPECT_EQ(out.key, c.game);
        }
    }
    // A modifier goes with the press: F5 makes a new world with any held.
    WindowEvent out;
    ASSERT_TRUE(sfml::translateEvent(keyEvent(true, SfKey::F5, true), pads, out));
    EXPECT_TRUE(out.modifiers.shift);
    EXPECT_FALSE(out.modifiers.control);
}

TEST(SfmlInput, ControllerButtonsFollowTheCommonLayout) {
    struct ButtonCase {
        unsigned int sfml;
        PadButton game;
    };
    const ButtonCase buttons[] = {
        {0, PadButton::South},        {1, PadButton::East},          {2, PadButton::West},   {3, PadButton::North},
        {4, PadButton::LeftShoulder}, {5, PadButton::RightShoulder}, {6, PadButton::Select}, {7, PadButton::Start},
        {8, PadButton::Other},        {10, PadButton::Other},        {31, PadButton::Other},
    };
    sfml::PadEvents pads;
    for (const ButtonCase& c : buttons) {
        SCOPED_TRACE(c.sfml);
        for (const unsigned int joystick : {0U, 7U}) {
            for (const bool pressed : {true, false}) {
                WindowEvent out;
                ASSERT_TRUE(sfml::translateEvent(buttonEvent(pressed, joystick, c.sfml), pads, out));
                EXPECT_EQ(out.kind, pressed ? Kind::PadButtonPressed : Kind::PadButtonReleased);
                EXPECT_EQ(out.pad, joystick);
                EXPECT_EQ(out.padButton, c.game);
            }
        }
    }
}

struct Direction {
    PadSource source;
    int x;
    int y;
};

// Feeds the axis events in order; what the last one made.
::testing::AssertionResult pointsAt(sfml::PadEvents& pads, unsigned int joystick, Axis axis, float position,
                                    Direction expected) {
    WindowEvent out;
    if (!sfml::translateEvent(axisEvent(joystick, axis, position), pads, out)) {
        return ::testing::AssertionFailure() << "no event";
    }
    if (out.kind != Kind::PadDirection || out.pad != joystick || out.padSource != expected.source ||
        out.x != expected.x || out.y != expected.y) {
        return ::testing::AssertionFailure()
               << "kind " << static_cast<int>(out.kind) << ", pad " << static_cast<int>(out.pad) << ", source "
               << static_cast<int>(out.padSource) << " at (" << out.x << ", " << out.y << ")";
    }
    return ::testing::AssertionSuccess();
}

TEST(SfmlInput, TheStickAndTheDpadPointWithBothAxesAndYGrowingDownwards) {
    sfml::PadEvents pads(false);  // Linux: the D-pad's down is +100
    EXPECT_TRUE(pointsAt(pads, 0, Axis::X, 100.0F, {PadSource::LeftStick, 100, 0}));
    EXPECT_TRUE(pointsAt(pads, 0, Axis::Y, -99.6F, {PadSource::LeftStick, 100, -100}));
    EXPECT_TRUE(pointsAt(pads, 0, Axis::X, 12.4F, {PadSource::LeftStick, 12, -100}));
    EXPECT_TRUE(pointsAt(pads, 0, Axis::PovY, 100.0F, {PadSource::Dpad, 0, 100}));
    EXPECT_TRUE(pointsAt(pads, 0, Axis::PovX, -100.0F, {PadSource::Dpad, -100, 100}));
    // The stick kept its place while the D-pad moved.
    EXPECT_TRUE(pointsAt(pads, 0, Axis::Y, 0.0F, {PadSource::LeftStick, 12, 0}));

    // Each controller is its own.
    EXPECT_TRUE(pointsAt(pads, 3, Axis::Y, 100.0F, {PadSource::LeftStick, 0, 100}));

    // Windows gives the hat's up as +100; the game still sees up as negative.
    sfml::PadEvents windowsPads(true);
    EXPECT_TRUE(pointsAt(windowsPads, 0, Axis::PovY, 100.0F, {PadSource::Dpad, 0, -100}));
    EXPECT_TRUE(pointsAt(windowsPads, 0, Axis::PovY, -100.0F, {PadSource::Dpad, 0, 100}));

    // The right stick, the triggers and the rest are no direction.
    for (const Axis other : {Axis::Z, Axis::R, Axis::U, Axis::V}) {
        WindowEvent out;
        EXPECT_FALSE(sfml::translateEvent(axisEvent(0, other, -100.0F), pads, out)) << static_cast<int>(other);
    }
}

TEST(SfmlInput, AControllerPulledOutSaysSoAndComesBackCentred) {
    sfml::PadEvents pads(false);
    ASSERT_TRUE(pointsAt(pads, 2, Axis::X, -100.0F, {PadSource::LeftStick, -100, 0}));
    ASSERT_TRUE(pointsAt(pads, 2, Axis::PovY, -100.0F, {PadSource::Dpad, 0, -100}));
    ASSERT_TRUE(pointsAt(pads, 1, Axis::X, 100.0F, {PadSource::LeftStick, 100, 0}));

    WindowEvent out;
    ASSERT_TRUE(sfml::translateEvent(connectionEvent(false, 2), pads, out));
    EXPECT_EQ(out.kind, Kind::PadDisconnected);
    EXPECT_EQ(out.pad, 2);
    // Plugged in again, it needs no event of its own, and its other axes
    // rest at the centre, not where they were when it went.
    EXPECT_FALSE(sfml::translateEvent(connectionEvent(true, 2), pads, out));
    EXPECT_TRUE(pointsAt(pads, 2, Axis::Y, 100.0F, {PadSource::LeftStick, 0, 100}));
    EXPECT_TRUE(pointsAt(pads, 2, Axis::PovX, 100.0F, {PadSource::Dpad, 100, 0}));
    // The other controller kept its own.
    EXPECT_TRUE(pointsAt(pads, 1, Axis::Y, 0.0F, {PadSource::LeftStick, 100, 0}));
}

TEST(SfmlInput, ControllersBeyondTheGamesCountAreIgnored) {
    sfml::PadEvents pads;
    WindowEvent out = WindowEvent::focusGained();
    EXPECT_FALSE(sfml::translateEvent(buttonEvent(true, WindowEvent::PadCount, 0), pads, out));
    EXPECT_FALSE(sfml::translateEvent(axisEvent(WindowEvent::PadCount, Axis::X, 100.0F), pads, out));
    EXPECT_FALSE(sfml::translateEvent(connectionEvent(true, WindowEvent::PadCount), pads, out));
    EXPECT_FALSE(sfml::translateEvent(connectionEvent(false, WindowEvent::PadCount + 3), pads, out));
    EXPECT_EQ(out.kind, Kind::FocusGained) << "an ignored event wrote an event";
    // The window's other events still come through.
    ASSERT_TRUE(sfml::translateEvent(closedEvent(), pads, out));
    EXPECT_EQ(out.kind, Kind::CloseRequested);
}

}  // namespace
}  // namespace veltrisa
