#pragma once

// The one place that knows which SFML the game is built against: SFML 2.5
// and 2.6 (Sfml2Port.cpp) or SFML 3 (Sfml3Port.cpp), the build compiles
// exactly one. Everything else speaks plain values (WindowEvent,
// WindowSettings) or the parts of SFML that are alike on every version:
// textures, sprites, vertices and triangles, colours, render targets.

#include <cstddef>
#include <cstdint>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "platform/WindowEvent.h"
#include "platform/WindowSettings.h"

namespace veltrisa::sfml {

// --- the window ---

// Opens (or reopens) the window as the settings say, frame-rate limit included.
void openWindow(sf::RenderWindow& window, const WindowSettings& settings);

// Takes pending events off the window until one the game reads; false when
// none is left.
bool pollWindowEvent(sf::Window& window, WindowEvent& event);

// The desktop's size in pixels, as the windowing system reports it.
struct DesktopSize {
    unsigned width = 0;
    unsigned height = 0;
};
DesktopSize desktopSize();

// SFML's style bits for the settings' title bar, close button and resizing,
// the same on every version.
std::uint32_t windowStyle(const WindowSettings& settings);

// Puts a window that fits the desktop in its middle. Each SFML places a new
// window its own way on X11, none of them in the middle, so openWindow
// does this on every version.
void centreOnDesktop(sf::Window& window, const WindowSettings& settings);

void setWindowIcon(sf::Window& window, const sf::Image& icon);

// --- pictures ---
// Loading and saving files and memory, and textures from pictures, are
// called alike on every version; check their results, SFML 3 insists.

// Makes the picture width by height, every pixel `fill`, or a copy of
// `pixels` (RGBA rows, top to bottom).
void makeImage(sf::Image& image, unsigned width, unsigned height, sf::Color fill);
void makeImage(sf::Image& image, unsigned width, unsigned height, const std::uint8_t* pixels);

sf::Color pixelAt(const sf::Image& image, unsigned x, unsigned y);
void setPixel(sf::Image& image, unsigned x, unsigned y, sf::Color colour);

// Copies a rectangle of `source` into `target` at (x, y), cut off at the
// target's edges, alpha ignored; false when the rectangle is not all inside
// `source` or (x, y) lies outside `target`.
bool copyImage(sf::Image& target, unsigned x, unsigned y, const sf::Image& source, int left, int top, int width,
               int height);

// A blank texture of the given size.
bool makeTexture(sf::Texture& texture, unsigned width, unsigned height);

// An off-screen picture of the given size to draw into.
bool makeRenderTexture(sf::RenderTexture& texture, unsigned width, unsigned height);

// --- text ---

bool openFont(sf::Font& font, const void* data, std::size_t size);
sf::Text makeText(const sf::Font& font, unsigned characterSize);

// Where the text's own drawing starts below its position: the top of its
// local bounds.
float textTop(const sf::Text& text);

}  // namespace veltrisa::sfml
