#pragma once

#include <cstdint>
#include <iosfwd>

#include "platform/WindowEvent.h"
#include "platform/WindowSettings.h"

namespace veltrisa {

// The game always draws one 800 by 480 picture; a scale shows it that many
// times as large, each game pixel a square block of window pixels.
constexpr int SmallestScale = 1;
constexpr int LargestScale = 4;

struct ScaleChoice {
    int scale = SmallestScale;
    // True when the scale asked for did not fit and a smaller one was taken.
    bool lowered = false;
};

// The scale to open the window at: the one asked for when a window that
// large fits the desktop, else the largest that does. Scale 1 is always
// taken, as the game has always opened its one window size.
ScaleChoice chooseScale(int requested, unsigned desktopWidth, unsigned desktopHeight);

// The one line that tells the player the scale was lowered, and why.
void reportLoweredScale(std::ostream& out, int requested, int chosen, unsigned desktopWidth, unsigned desktopHeight);

// The game's window settings with the window that many times as large;
// everything else as at scale 1.
WindowSettings windowSettingsAt(int scale);

// A window pixel coordinate (along either axis) as the game pixel it shows.
// A pointer held outside the window reads as outside the game picture too:
// -1 stays left of it at every scale, never rounded onto pixel 0.
std::int32_t toGamePixel(std::int32_t windowPixel, int scale);

// The event with its pointer position in game pixels, so that every rule,
// pick and button reads the same coordinates at every scale.
WindowEvent inGamePixels(WindowEvent event, int scale);

}  // namespace veltrisa
