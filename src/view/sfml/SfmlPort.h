#pragma once

// The one place that knows which SFML the game is built against. Everything
// else speaks plain values (WindowEvent, WindowSettings) or the parts of
// SFML that are the same on every version it supports; the build compiles
// exactly one implementation of this header.

#include <SFML/Graphics/RenderWindow.hpp>

#include "WindowEvent.h"
#include "WindowSettings.h"

namespace veltrisa::sfml {

// Opens (or reopens) the window as the settings say, frame-rate limit included.
void openWindow(sf::RenderWindow& window, const WindowSettings& settings);

// Takes pending events off the window until one the game reads; false when
// none is left.
bool pollWindowEvent(sf::Window& window, WindowEvent& event);

}  // namespace veltrisa::sfml
