// What a test of an enlarged window needs, whether the scale came from
// --scale or from the desktop (X11's resources, Windows' dots per inch
// under Wine): the picture it must show, where a player presses on a tile
// in it, and whether the panel's buttons show.
#pragma once

#include "XHarness.h"

#include "platform/RgbaImage.h"
#include "view/BoardProjection.h"
#include "view/PanelDraws.h"

namespace veltrisa::xharness {

// The picture as a window `scale` times as large must show it: every pixel
// a square block.
inline RgbaImage enlarged(const RgbaImage& picture, int scale) {
    RgbaImage out(picture.width * scale, picture.height * scale);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) out.set(x, y, picture.at(x / scale, y / scale));
    }
    return out;
}

// Where a player presses on a tile in the enlarged window: inside the block
// of the game pixel in the middle of the tile's resting sprite, off its
// top-left corner, so that only a mapping that rounds down lands there.
inline PixelPoint scaledPressOn(int tileX, int tileY, int scale) {
    return {(tileScreenX(tileX, tileY) + 32) * scale + scale - 1,
            (tileBaseLine(tileX, tileY) + 32) * scale + scale - 1};
}

// The panel's lowest rows (its buttons) have nothing drawn over them: shown,
// every opaque pixel of them is the gui picture's, enlarged.
inline bool showsPanelButtons(const RgbaImage& frame, const ::veltrisa::RgbaImage& gui, int scale) {
    const SheetCell& cell = InfoPanel::panelSprite;
    for (int y = cell.height - 55; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            const ::veltrisa::Rgba colour =
                gui.at(static_cast<unsigned>(cell.left + x), static_cast<unsigned>(cell.top + y));
            if (colour.a != 255) continue;
            const Rgba expected{colour.r, colour.g, colour.b, 255};
            const int windowX = (static_cast<int>(InfoPanel::PanelX) + x) * scale;
            const int windowY = (static_cast<int>(InfoPanel::PanelY) + y) * scale;
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    if (frame.at(windowX + dx, windowY + dy) != expected) return false;
                }
            }
        }
    }
    return true;
}

}  // namespace veltrisa::xharness
