#pragma once

#include <iosfwd>

namespace veltrisa {

// The scales the player may ask for with --scale.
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

}  // namespace veltrisa
