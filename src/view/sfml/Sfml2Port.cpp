// The window layer on SFML 2.5 and 2.6.
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>

#include "SfmlPort.h"

namespace veltrisa::sfml {

namespace {
WindowEvent::Button buttonOf(sf::Mouse::Button button) {
    switch (button) {
        case sf::Mouse::Left:
            return WindowEvent::Button::Left;
        case sf::Mouse::Right:
            return WindowEvent::Button::Right;
        case sf::Mouse::Middle:
            return WindowEvent::Button::Middle;
        default:
            return WindowEvent::Button::Other;
    }
}

WindowEvent keyEventOf(const sf::Event::KeyEvent& key) {
    const WindowEvent::Key code = key.code == sf::Keyboard::F5 ? WindowEvent::Key::F5 : WindowEvent::Key::Other;
    return WindowEvent::keyPressed(code, {key.shift, key.control, key.alt, key.system});
}

// The game's view of one SFML event; false for the events it has no use for.
bool translate(const sf::Event& event, WindowEvent& out) {
    switch (event.type) {
        case sf::Event::Closed:
            out = WindowEvent::closeRequested();
            return true;
        case sf::Event::KeyPressed:
            out = keyEventOf(event.key);
            return true;
        case sf::Event::MouseMoved:
            out = WindowEvent::pointerMoved(event.mouseMove.x, event.mouseMove.y);
            return true;
        case sf::Event::MouseButtonPressed:
            out = WindowEvent::buttonPressed(buttonOf(event.mouseButton.button), event.mouseButton.x,
                                             event.mouseButton.y);
            return true;
        case sf::Event::MouseButtonReleased:
            out = WindowEvent::buttonReleased(buttonOf(event.mouseButton.button), event.mouseButton.x,
                                              event.mouseButton.y);
            return true;
        case sf::Event::LostFocus:
            out = WindowEvent::focusLost();
            return true;
        case sf::Event::GainedFocus:
            out = WindowEvent::focusGained();
            return true;
        default:
            return false;
    }
}
}  // namespace

void openWindow(sf::RenderWindow& window, const WindowSettings& settings) {
    sf::ContextSettings context;
    context.depthBits = settings.depthBits;
    context.stencilBits = settings.stencilBits;
    context.antialiasingLevel = settings.antialiasingLevel;
    sf::Uint32 style = sf::Style::None;
    if (settings.titleBar) style |= sf::Style::Titlebar;
    if (settings.closeButton) style |= sf::Style::Close;
    if (settings.resizable) style |= sf::Style::Resize;
    window.create(sf::VideoMode(settings.width, settings.height, settings.bitsPerPixel), settings.title, style,
                  context);
    window.setFramerateLimit(settings.frameRateLimit);
}

bool pollWindowEvent(sf::Window& window, WindowEvent& event) {
    sf::Event raw;
    while (window.pollEvent(raw)) {
        if (translate(raw, event)) {
            return true;
        }
    }
    return false;
}

DesktopSize desktopSize() {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    return {desktop.width, desktop.height};
}

bool makeSharpPicture(sf::RenderTexture& picture, unsigned width, unsigned height) {
    if (!picture.create(width, height)) {
        return false;
    }
    picture.setSmooth(false);
    return true;
}

void drawEnlarged(sf::RenderTarget& target, const sf::Texture& picture, int scale) {
    sf::Sprite sprite(picture);
    sprite.setScale(static_cast<float>(scale), static_cast<float>(scale));
    target.draw(sprite);
}

}  // namespace veltrisa::sfml
