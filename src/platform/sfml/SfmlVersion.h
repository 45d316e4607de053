#pragma once

// The one place that knows which SFML the game is built against: SFML 2.5
// and 2.6 (Sfml2.cpp) or SFML 3 (Sfml3.cpp); the build compiles exactly one.
// The rest of the backend speaks these functions and the parts of SFML that
// are alike on every version: textures, vertices, colours, render targets.

#include <cstdint>

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

#include "platform/Port.h"
#include "platform/sfml/SfmlInput.h"

namespace veltrisa::sfml {

// Opens (or reopens) the window as the settings say, frame-rate limit
// included, in the middle of the desktop.
void openWindow(sf::RenderWindow& window, const WindowSettings& settings);

// The game's view of one SFML event; false for the events it has no use
// for. Positions are in window pixels. `pads` keeps each controller's
// sources between events.
bool translateEvent(const sf::Event& event, PadEvents& pads, WindowEvent& out);

// Takes pending events off the window until one the game reads; false when
// none is left.
bool pollWindowEvent(sf::Window& window, PadEvents& pads, WindowEvent& event);

DisplaySize desktopSize();

// SFML's style bits for the settings' title bar, close button and resizing,
// the same on every version.
std::uint32_t windowStyle(const WindowSettings& settings);

// Puts a window that fits the desktop in its middle. Each SFML places a new
// window its own way on X11, none of them in the middle, so openWindow
// does this on every version.
void centreOnDesktop(sf::Window& window, const WindowSettings& settings);

// RGBA rows, top to bottom.
void setWindowIcon(sf::Window& window, unsigned width, unsigned height, const std::uint8_t* pixels);

// A blank texture, or an off-screen picture to draw into, of the given size.
bool makeTexture(sf::Texture& texture, unsigned width, unsigned height);
bool makeRenderTexture(sf::RenderTexture& texture, unsigned width, unsigned height);

}  // namespace veltrisa::sfml
