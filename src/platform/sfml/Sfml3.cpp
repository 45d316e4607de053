// The window layer on SFML 3.
#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>

#include "platform/sfml/SfmlVersion.h"

namespace veltrisa::sfml {

namespace {
// The default catches the extra buttons, so a press of one arrives as Other rather than vanishing.
WindowEvent::Button buttonOf(sf::Mouse::Button button) {
    switch (button) {
        case sf::Mouse::Button::Left: return WindowEvent::Button::Left;
        case sf::Mouse::Button::Right: return WindowEvent::Button::Right;
        case sf::Mouse::Button::Middle: return WindowEvent::Button::Middle;
        default: return WindowEvent::Button::Other;
    }
}
}  // namespace

// Tries the event types one after another: getIf gives a null pointer unless the event holds that
// very type, so at most one branch runs. Branches that always have something to tell fill `out`
// and fall through to the final true; the controller branches return for themselves, since `pads`
// decides whether there is an event.
bool translateEvent(const sf::Event& event, PadEvents& pads, WindowEvent& out) {
    if (event.is<sf::Event::Closed>()) {
        out = WindowEvent::closeRequested();
    } else if (const auto* key = event.getIf<sf::Event::KeyPressed>()) {
        // The four flags fill KeyModifiers by position: shift, control, alt, system. Their order
        // must match its fields.
        out = WindowEvent::keyPressed(keyOf(key->code), {key->shift, key->control, key->alt, key->system});
    } else if (const auto* released = event.getIf<sf::Event::KeyReleased>()) {
        out = WindowEvent::keyReleased(keyOf(released->code));
    } else if (const auto* moved = event.getIf<sf::Event::MouseMoved>()) {
        out = WindowEvent::pointerMoved(moved->position.x, moved->position.y);
    } else if (const auto* pressed = event.getIf<sf::Event::MouseButtonPressed>()) {
        out = WindowEvent::buttonPressed(buttonOf(pressed->button), pressed->position.x, pressed->position.y);
    } else if (const auto* up = event.getIf<sf::Event::MouseButtonReleased>()) {
        out = WindowEvent::buttonReleased(buttonOf(up->button), up->position.x, up->position.y);
    } else if (const auto* padDown = event.getIf<sf::Event::JoystickButtonPressed>()) {
        // Press and release are separate types here, so the pressed flag is a plain true, and
        // false in the next branch.
        return pads.button(padDown->joystickId, padDown->button, true, out);
    } else if (const auto* padUp = event.getIf<sf::Event::JoystickButtonReleased>()) {
        return pads.button(padUp->joystickId, padUp->button, false, out);
    } else if (const auto* axis = event.getIf<sf::Event::JoystickMoved>()) {
        return pads.moved(axis->joystickId, axis->axis, axis->position, out);
    } else if (const auto* plugged = event.getIf<sf::Event::JoystickConnected>()) {
        // The reset of this controller's stored positions is all that happens; returning false
        // keeps the polling loop going to the next event.
        pads.connected(plugged->joystickId);
        return false;
    } else if (const auto* gone = event.getIf<sf::Event::JoystickDisconnected>()) {
        return pads.disconnected(gone->joystickId, out);
    } else if (event.is<sf::Event::FocusLost>()) {
        out = WindowEvent::focusLost();
    } else if (event.is<sf::Event::FocusGained>()) {
        out = WindowEvent::focusGained();
    } else {
        // Types not named above, such as resizing or typed text, end here with `out` untouched.
        return false;
    }
    return true;
}

void openWindow(sf::RenderWindow& window, const WindowSettings& settings) {
    // SFML takes these wishes at creation, so they are set before the create call below.
    sf::ContextSettings context;
    context.depthBits = settings.depthBits;
    context.stencilBits = settings.stencilBits;
    context.antiAliasingLevel = settings.antialiasingLevel;
    const std::uint32_t style = windowStyle(settings);
    // Windowed is passed apart from the style because SFML 3 keeps full screen out of the style
    // flags.
    window.create(sf::VideoMode({settings.width, settings.height}, settings.bitsPerPixel), settings.title, style,
                  sf::State::Windowed, context);
    // SFML 3.0 on X11 opens a window with its top-left corner at the middle
    // of the screen less half the window, so most of it hangs off the lower
    // right.
    centreOnDesktop(window, settings);
    // No frame-rate limit of SFML's: the port's loop keeps the game's pace.
}

bool pollWindowEvent(sf::Window& window, PadEvents& pads, WindowEvent& event) {
    // An empty optional means that no event is waiting and ends the loop. An event that translates
    // to nothing does not end it, so a false result tells the caller that everything pending has
    // been taken.
    while (const std::optional<sf::Event> raw = window.pollEvent()) {
        if (translateEvent(*raw, pads, event)) {
            return true;
        }
    }
    return false;
}

DisplaySize desktopSize() {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    return {desktop.size.x, desktop.size.y};
}

void setWindowIcon(sf::Window& window, unsigned width, unsigned height, const std::uint8_t* pixels) {
    // The inner braces build SFML's size vector, width first; `pixels` must hold width times
    // height times four bytes.
    window.setIcon({width, height}, pixels);
}

// Resizing gives a texture with undefined pixels, or false when it cannot be made, which callers
// need to check.
bool makeTexture(sf::Texture& texture, unsigned width, unsigned height) { return texture.resize({width, height}); }

bool makeRenderTexture(sf::RenderTexture& texture, unsigned width, unsigned height) {
    return texture.resize({width, height});
}

}  // namespace veltrisa::sfml
