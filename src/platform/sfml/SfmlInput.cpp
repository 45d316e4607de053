/*
 * Turns SFML's keys and controller reports into the game's own events. SFML reports one axis at a
 * time, while the game is told a whole direction, so the last x and y of each controller's stick
 * and D-pad are kept between calls and sent together. Connecting and disconnecting both clear
 * them, and controllers numbered PadCount or above are ignored throughout.
 */
#include "platform/sfml/SfmlInput.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace veltrisa::sfml {

// The number pad's 8, 2, 4 and 6 act as arrows, so only the digit row gives Digit1 to Digit5.
// Unlisted keys become Other.
WindowEvent::Key keyOf(sf::Keyboard::Key key) {
    using Key = WindowEvent::Key;
    switch (key) {
        case sf::Keyboard::Key::F5: return Key::F5;
        case sf::Keyboard::Key::N: return Key::N;
        case sf::Keyboard::Key::Up:
        case sf::Keyboard::Key::Numpad8: return Key::Up;
        case sf::Keyboard::Key::Down:
        case sf::Keyboard::Key::Numpad2: return Key::Down;
        case sf::Keyboard::Key::Left:
        case sf::Keyboard::Key::Numpad4: return Key::Left;
        case sf::Keyboard::Key::Right:
        case sf::Keyboard::Key::Numpad6: return Key::Right;
        case sf::Keyboard::Key::Enter: return Key::Enter;
        case sf::Keyboard::Key::Space: return Key::Space;
        case sf::Keyboard::Key::Escape: return Key::Escape;
        case sf::Keyboard::Key::Num1: return Key::Digit1;
        case sf::Keyboard::Key::Num2: return Key::Digit2;
        case sf::Keyboard::Key::Num3: return Key::Digit3;
        case sf::Keyboard::Key::Num4: return Key::Digit4;
        case sf::Keyboard::Key::Num5: return Key::Digit5;
        default: return Key::Other;
    }
}

WindowEvent::PadButton padButtonOf(unsigned int button) {
    using PadButton = WindowEvent::PadButton;
    constexpr PadButton InOrder[] = {
        PadButton::South,        PadButton::East,          PadButton::West,   PadButton::North,
        PadButton::LeftShoulder, PadButton::RightShoulder, PadButton::Select, PadButton::Start,
    };
    // The button number is the index into the table: 0 is South, 7 is Start, and 8 or more gives
    // Other instead of reading past the end.
    return button < std::size(InOrder) ? InOrder[button] : PadButton::Other;
}

namespace {
bool isCounted(unsigned int joystick) { return joystick < WindowEvent::PadCount; }

// Call this only after isCounted has accepted the number, or the narrowing could turn it into
// another controller's.
std::uint8_t padOf(unsigned int joystick) { return static_cast<std::uint8_t>(joystick); }
}  // namespace

bool PadEvents::button(unsigned int joystick, unsigned int button, bool pressed, WindowEvent& out) const {
    if (!isCounted(joystick)) {
        return false;
    }
    const WindowEvent::PadButton which = padButtonOf(button);
    out = pressed ? WindowEvent::padButtonPressed(padOf(joystick), which)
                  : WindowEvent::padButtonReleased(padOf(joystick), which);
    return true;
}

bool PadEvents::moved(unsigned int joystick, sf::Joystick::Axis axis, float position, WindowEvent& out) {
    using Axis = sf::Joystick::Axis;
    const bool onDpad = axis == Axis::PovX || axis == Axis::PovY;
    const bool onStick = axis == Axis::X || axis == Axis::Y;
    // Triggers and a second stick arrive as other axes and are dropped here, before points_ is
    // indexed.
    if (!isCounted(joystick) || !(onDpad || onStick)) {
        return false;
    }
    const auto percent = static_cast<std::int32_t>(std::lround(std::clamp(position, -100.0F, 100.0F)));
    const WindowEvent::PadSource source = onDpad ? WindowEvent::PadSource::Dpad : WindowEvent::PadSource::LeftStick;
    // A reference, so the change below stays stored. If y was -20 and x now moves to 70.6, the
    // event carries 71 and -20.
    Point& point = points_[joystick][static_cast<int>(source)];
    if (axis == Axis::X || axis == Axis::PovX) {
        point.x = percent;
    } else {
        // Only the D-pad's y is ever flipped: with povYGrowsUpwards_ set, 100 is stored as -100.
        // The stick's y is kept as reported.
        point.y = axis == Axis::PovY && povYGrowsUpwards_ ? -percent : percent;
    }
    out = WindowEvent::padDirection(padOf(joystick), source, point.x, point.y);
    return true;
}

void PadEvents::connected(unsigned int joystick) {
    if (isCounted(joystick)) {
        points_[joystick][0] = {};
        points_[joystick][1] = {};
    }
}

bool PadEvents::disconnected(unsigned int joystick, WindowEvent& out) {
    if (!isCounted(joystick)) {
        return false;
    }
    // Clears the positions, so a controller plugged in later under this number does not start with
    // a direction still held.
    connected(joystick);
    out = WindowEvent::padDisconnected(padOf(joystick));
    return true;
}

}  // namespace veltrisa::sfml
