#pragma once

#include <string>

#include "platform/RgbaImage.h"

namespace veltrisa::testing {

// Sheets of the right geometry for when the game's art is not at hand.

// Noise: every pixel differs from its neighbours, so a cell taken from the
// wrong place or drawn one pixel off cannot match, and the alpha runs
// through opaque, clear and partly clear pixels so that blending counts.
RgbaImage noisySheet(unsigned width, unsigned height, unsigned salt);

// Plain shapes to look at: a parchment panel with its title strip, portrait
// frame, bar grooves and buttons marked where the game puts them, and flat
// terrain blocks with round creatures.
RgbaImage legibleGuiSheet();
RgbaImage legibleTileSheet();

// Writes the four images the game loads (gui, tiles, maps and veltrisa
// .png) into a new folder under the test's temporary folder; returns it.
std::string writeNoisySheets();
std::string writeLegibleSheets();

}  // namespace veltrisa::testing
