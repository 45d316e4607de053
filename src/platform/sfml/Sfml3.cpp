// The window layer on SFML 3.
#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>

#include "platform/sfml/SfmlVersion.h"

namespace veltrisa::sfml {

namespace {
WindowEvent::Button buttonOf(sf::Mouse::Button button) {
    switch (button) {
        case sf::Mouse::Button::Left: return WindowEvent::Button::Left;
        case sf::Mouse::Button::Right: return WindowEvent::Button::Right;
        case sf::Mouse::Button::Middle: return WindowEvent::Button::Middle;
        default: return WindowEvent::Button::Other;
    }
}

// The game's view of one SFML event; false for the events it has no use for.
bool translate(const sf::Event& event, WindowEvent& out) {
    if (event.is<sf::Event::Closed>()) {
        out = WindowEvent::closeRequested();
    } else if (const auto* key = event.getIf<sf::Event::KeyPressed>()) {
        const WindowEvent::Key code =
            key->code == sf::Keyboard::Key::F5 ? WindowEvent::Key::F5 : WindowEvent::Key::Other;
        out = WindowEvent::keyPressed(code, {key->shift, key->control, key->alt, key->system});
    } else if (const auto* moved = event.getIf<sf::Event::MouseMoved>()) {
        out = WindowEvent::pointerMoved(moved->position.x, moved->position.y);
    } else if (const auto* pressed = event.getIf<sf::Event::MouseButtonPressed>()) {
        out = WindowEvent::buttonPressed(buttonOf(pressed->button), pressed->position.x, pressed->position.y);
    } else if (const auto* released = event.getIf<sf::Event::MouseButtonReleased>()) {
        out = WindowEvent::buttonReleased(buttonOf(released->button), released->position.x, released->position.y);
    } else if (event.is<sf::Event::FocusLost>()) {
        out = WindowEvent::focusLost();
    } else if (event.is<sf::Event::FocusGained>()) {
        out = WindowEvent::focusGained();
    } else {
        return false;
    }
    return true;
}
}  // namespace

void openWindow(sf::RenderWindow& window, const WindowSettings& settings) {
    sf::ContextSettings context;
    context.depthBits = settings.depthBits;
    context.stencilBits = settings.stencilBits;
    context.antiAliasingLevel = settings.antialiasingLevel;
    const std::uint32_t style = windowStyle(settings);
    window.create(sf::VideoMode({settings.width, settings.height}, settings.bitsPerPixel), settings.title, style,
                  sf::State::Windowed, context);
    // SFML 3.0 on X11 opens a window with its top-left corner at the middle
    // of the screen less half the window, so most of it hangs off the lower
    // right.
    centreOnDesktop(window, settings);
    // No frame-rate limit of SFML's: the port's loop keeps the game's pace.
}

bool pollWindowEvent(sf::Window& window, WindowEvent& event) {
    while (const std::optional<sf::Event> raw = window.pollEvent()) {
        if (translate(*raw, event)) {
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
    window.setIcon({width, height}, pixels);
}

bool makeTexture(sf::Texture& texture, unsigned width, unsigned height) { return texture.resize({width, height}); }

bool makeRenderTexture(sf::RenderTexture& texture, unsigned width, unsigned height) {
    return texture.resize({width, height});
}

}  // namespace veltrisa::sfml
