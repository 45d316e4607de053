#pragma once

#include <cstdint>

#include "WindowEvent.h"
#include "WindowSettings.h"

namespace veltrisa {

// The game always draws one 800 by 480 picture; a window at a whole-number
// scale shows it that many times as large, each game pixel a square block
// of window pixels. What every backend shares about that, as plain values.

// The settings with the window that many times as large; everything else
// as at scale 1.
WindowSettings windowSettingsAt(const WindowSettings& settings, int scale);

// A window pixel coordinate (along either axis) as the game pixel it shows.
// A pointer held outside the window reads as outside the game picture too:
// -1 stays left of it at every scale, never rounded onto pixel 0.
std::int32_t toGamePixel(std::int32_t windowPixel, int scale);

// The event with its pointer position in game pixels, so that every rule,
// pick and button reads the same coordinates at every scale.
WindowEvent inGamePixels(WindowEvent event, int scale);

}  // namespace veltrisa
