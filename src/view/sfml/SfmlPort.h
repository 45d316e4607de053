#pragma once

// The one place that knows which SFML the game is built against. Everything
// else speaks plain values (WindowEvent, WindowSettings) or the parts of
// SFML that are the same on every version it supports; the build compiles
// exactly one implementation of this header.

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include "WindowEvent.h"
#include "WindowSettings.h"

namespace veltrisa::sfml {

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

// Makes `picture` an off-screen picture of the given size whose pixels stay
// sharp when it is shown enlarged; false when it cannot be made.
bool makeSharpPicture(sf::RenderTexture& picture, unsigned width, unsigned height);

// Draws the picture onto the target from its top-left corner, `scale` times
// as large: every pixel of the picture a scale by scale block of one colour.
void drawEnlarged(sf::RenderTarget& target, const sf::Texture& picture, int scale);

}  // namespace veltrisa::sfml
