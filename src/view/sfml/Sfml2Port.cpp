// The window layer on SFML 2.5 and 2.6.
#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>

#include "SfmlPort.h"

namespace veltrisa::sfml {

namespace {
// SFML's extra side buttons fall into Other, so their presses and releases still reach the game
// instead of being dropped.
WindowEvent::Button buttonOf(sf::Mouse::Button button) {
    switch (button) {
        case sf::Mouse::Left: return WindowEvent::Button::Left;
        case sf::Mouse::Right: return WindowEvent::Button::Right;
        case sf::Mouse::Middle: return WindowEvent::Button::Middle;
        default: return WindowEvent::Button::Other;
    }
}

// Every key but F5 becomes Other yet still makes an event, so any key press ends pollWindowEvent's
// loop. The modifiers go by position: shift, control, alt, system.
WindowEvent keyEventOf(const sf::Event::KeyEvent& key) {
    const WindowEvent::Key code = key.code == sf::Keyboard::F5 ? WindowEvent::Key::F5 : WindowEvent::Key::Other;
    return WindowEvent::keyPressed(code, {key.shift, key.control, key.alt, key.system});
}

// The game's view of one SFML event; false for the events it has no use for.
bool translate(const sf::Event& event, WindowEvent& out) {
    // sf::Event keeps its details in a union, so a case may read only the member that belongs to
    // its type. The default leaves `out` untouched.
    switch (event.type) {
        case sf::Event::Closed: out = WindowEvent::closeRequested(); return true;
        case sf::Event::KeyPressed: out = keyEventOf(event.key); return true;
        case sf::Event::MouseMoved: out = WindowEvent::pointerMoved(event.mouseMove.x, event.mouseMove.y); return true;
        case sf::Event::MouseButtonPressed:
            out = WindowEvent::buttonPressed(buttonOf(event.mouseButton.button), event.mouseButton.x,
                                             event.mouseButton.y);
            return true;
        case sf::Event::MouseButtonReleased:
            out = WindowEvent::buttonReleased(buttonOf(event.mouseButton.button), event.mouseButton.x,
                                              event.mouseButton.y);
            return true;
        case sf::Event::LostFocus: out = WindowEvent::focusLost(); return true;
        case sf::Event::GainedFocus: out = WindowEvent::focusGained(); return true;
        default: return false;
    }
}
}  // namespace

// Creation comes first because centring needs an existing window to move. The depth, stencil and
// antialiasing values are requests: SFML settles for the closest context it can get.
void openWindow(sf::RenderWindow& window, const WindowSettings& settings) {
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
    window.setFramerateLimit(settings.frameRateLimit);
}

bool pollWindowEvent(sf::Window& window, WindowEvent& event) {
    sf::Event raw;
    // Events the game has no use for are dropped here, so false means the queue is empty. With a
    // wheel movement and then a close waiting, one call returns the close.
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

void setWindowIcon(sf::Window& window, const sf::Image& icon) {
    window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
}

void makeImage(sf::Image& image, unsigned width, unsigned height, sf::Color fill) { image.create(width, height, fill); }

// SFML reads width * height * 4 bytes from `pixels`: a 3 by 2 picture needs 24.
void makeImage(sf::Image& image, unsigned width, unsigned height, const std::uint8_t* pixels) {
    image.create(width, height, pixels);
}

// SFML 2 does not check the coordinates, so x and y must lie inside the picture.
sf::Color pixelAt(const sf::Image& image, unsigned x, unsigned y) { return image.getPixel(x, y); }

void setPixel(sf::Image& image, unsigned x, unsigned y, sf::Color colour) { image.setPixel(x, y, colour); }

bool copyImage(sf::Image& target, unsigned x, unsigned y, const sf::Image& source, int left, int top, int width,
               int height) {
    // SFML 2 copies what it can and says nothing; SFML 3 refuses a
    // rectangle outside the source or a place outside the target. Both
    // answer as SFML 3 does.
    const sf::Vector2u from = source.getSize();
    const sf::Vector2u to = target.getSize();
    // The negative tests come before the casts, which would turn -1 into a huge unsigned number.
    // An edge may touch the source's border: with a source 10 wide and left 4, width 6 passes and
    // 7 is refused.
    if (left < 0 || top < 0 || width <= 0 || height <= 0 || static_cast<unsigned>(left + width) > from.x ||
        static_cast<unsigned>(top + height) > from.y || x >= to.x || y >= to.y) {
        return false;
    }
    // SFML trims what overhangs the target, and that still counts as success: 4 columns put at x 6
    // of a target 8 wide copy only 2.
    target.copy(source, x, y, sf::IntRect(left, top, width, height));
    return true;
}

bool makeTexture(sf::Texture& texture, unsigned width, unsigned height) { return texture.create(width, height); }

bool makeRenderTexture(sf::RenderTexture& texture, unsigned width, unsigned height) {
    return texture.create(width, height);
}

// SFML does not copy the bytes: `data` must stay valid for as long as the font is used.
bool openFont(sf::Font& font, const void* data, std::size_t size) { return font.loadFromMemory(data, size); }

// The text keeps a pointer to the font, which must outlive it and stay where it is.
sf::Text makeText(const sf::Font& font, unsigned characterSize) { return sf::Text("", font, characterSize); }

// Local bounds leave out the text's position, so moving the text does not change this.
float textTop(const sf::Text& text) { return text.getLocalBounds().top; }

}  // namespace veltrisa::sfml
