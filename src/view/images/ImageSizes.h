#pragma once

#include <string>

#include "view/PanelDraws.h"
#include "view/SpriteSheets.h"
#include "world/BoardGrid.h"
#include "world/Terrain.h"

namespace veltrisa {

struct ImageSize {
    unsigned width = 0;
    unsigned height = 0;
};

// The least size of each picture the game cuts from: every map pixel a new
// world can read, and every cell of the two sprite sheets. The title has
// none: it is shown whole, whatever its size.
constexpr unsigned MapSideRead = WindowOriginRange - 1 + BoardSize;
constexpr ImageSize LeastMapSize{MapSideRead, MapSideRead};
constexpr ImageSize LeastTileSheetSize{4 * TileCellSize, 4 * TileCellSize};
constexpr ImageSize LeastGuiSheetSize{InfoPanel::panelSprite.width,
                                      InfoPanel::barBackSprite.top + InfoPanel::barBackSprite.height};
// For a picture shown whole, whatever its size.
constexpr ImageSize NoLeastSize{0, 0};

// Whether a picture that loaded is smaller than `least` on either side. An
// empty picture is not: it failed to load, and that is said where it failed.
bool tooSmall(ImageSize actual, ImageSize least);

// What is wrong with a picture that is too small, in a few words: "32 by 32
// pixels, less than 256 by 256" (what lies beyond it then reads as sea or
// draws as its nearest edge pixels).
std::string smallImageDetail(ImageSize actual, ImageSize least);

}  // namespace veltrisa
