// The window layer on SFML 2.5 and 2.6.
#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>

#include "platform/sfml/SfmlVersion.h"

namespace veltrisa::sfml {

namespace {
// Side buttons and any others fall to Other, so their presses and releases still reach the game
// instead of being dropped.
WindowEvent::Button buttonOf(sf::Mouse::Button button) {
    switch (button) {
        case sf::Mouse::Left: return WindowEvent::Button::Left;
        case sf::Mouse::Right: return WindowEvent::Button::Right;
        case sf::Mouse::Middle: return WindowEvent::Button::Middle;
        default: return WindowEvent::Button::Other;
    }
}

// The values are matched by position, so their order has to follow the field order of
// KeyModifiers; two swapped flags would still compile.
KeyModifiers modifiersOf(const sf::Event::KeyEvent& key) { return {key.shift, key.control, key.alt, key.system}; }
}  // namespace

// Gives true exactly when `out` holds an event for the game. On false `out` keeps its old content,
// so a caller must check the result before reading it. `pads` can change even then, as when a
// controller is plugged in.
bool translateEvent(const sf::Event& event, PadEvents& pads, WindowEvent& out) {
    // SFML 2 keeps the details of an event in a union, so each case may read only the member that
    // belongs to its type.
    switch (event.type) {
        case sf::Event::Closed: out = WindowEvent::closeRequested(); return true;
        case sf::Event::KeyPressed:
            out = WindowEvent::keyPressed(keyOf(event.key.code), modifiersOf(event.key));
            return true;
        case sf::Event::KeyReleased: out = WindowEvent::keyReleased(keyOf(event.key.code)); return true;
        case sf::Event::MouseMoved: out = WindowEvent::pointerMoved(event.mouseMove.x, event.mouseMove.y); return true;
        case sf::Event::MouseButtonPressed:
            out = WindowEvent::buttonPressed(buttonOf(event.mouseButton.button), event.mouseButton.x,
                                             event.mouseButton.y);
            return true;
        case sf::Event::MouseButtonReleased:
            out = WindowEvent::buttonReleased(buttonOf(event.mouseButton.button), event.mouseButton.x,
                                              event.mouseButton.y);
            return true;
        // Presses and releases share the joystickButton member, and comparing the type is what
        // tells `pads` which of the two happened.
        case sf::Event::JoystickButtonPressed:
        case sf::Event::JoystickButtonReleased:
            return pads.button(event.joystickButton.joystickId, event.joystickButton.button,
                               event.type == sf::Event::JoystickButtonPressed, out);
        case sf::Event::JoystickMoved:
            return pads.moved(event.joystickMove.joystickId, event.joystickMove.axis, event.joystickMove.position, out);
        // Plugging in only resets the stored stick and D-pad positions; the game gets no event for
        // it.
        case sf::Event::JoystickConnected: pads.connected(event.joystickConnect.joystickId); return false;
        case sf::Event::JoystickDisconnected: return pads.disconnected(event.joystickConnect.joystickId, out);
        case sf::Event::LostFocus: out = WindowEvent::focusLost(); return true;
        case sf::Event::GainedFocus: out = WindowEvent::focusGained(); return true;
        default: return false;
    }
}

void openWindow(sf::RenderWindow& window, const WindowSettings& settings) {
    // The depth, stencil and antialiasing wishes have to be filled in before create, which makes
    // the OpenGL context from them.
    sf::ContextSettings context;
    context.depthBits = settings.depthBits;
    context.stencilBits = settings.stencilBits;
    context.antialiasingLevel = settings.antialiasingLevel;
    const std::uint32_t style = windowStyle(settings);
    window.create(sf::VideoMode(settings.width, settings.height, settings.bitsPerPixel), settings.title, style,
                  context);
    // SFML 2.5 on X11 centres the window's height on the desktop's width, so
    // a window enlarged with --scale hangs off the bottom of the screen.
    centreOnDesktop(window, settings);
    // No frame-rate limit of SFML's: the port's loop keeps the game's pace.
}

// False means the queue is empty, not that an event was of no use. With a wheel turn and then a
// key press waiting, the wheel turn is skipped and the same call returns the key press.
bool pollWindowEvent(sf::Window& window, PadEvents& pads, WindowEvent& event) {
    sf::Event raw;
    while (window.pollEvent(raw)) {
        if (translateEvent(raw, pads, event)) {
            return true;
        }
    }
    return false;
}

DisplaySize desktopSize() {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    return {desktop.width, desktop.height};
}

void setWindowIcon(sf::Window& window, unsigned width, unsigned height, const std::uint8_t* pixels) {
    // SFML reads four bytes a pixel, red, green, blue and alpha, so a 32 by 32 icon needs 4096
    // bytes at `pixels`.
    window.setIcon(width, height, pixels);
}

// True only if the texture could be made at this size; its pixels are undefined until something is
// loaded into it.
bool makeTexture(sf::Texture& texture, unsigned width, unsigned height) { return texture.create(width, height); }

bool makeRenderTexture(sf::RenderTexture& texture, unsigned width, unsigned height) {
    return texture.create(width, height);
}

}  // namespace veltrisa::sfml
