#pragma once

#include <cstdint>

#include "SpriteDraw.h"

namespace veltrisa {

struct Creature;

// The panel picture, then each bar's back and fill: 21 draws from images/gui.png.
using PanelDrawList = DrawList<21>;
// The portrait: at most one draw from images/tiles.png.
using PortraitDrawList = DrawList<1>;
// The ring around the focused button: at most one draw from images/tiles.png.
using FocusMarkDrawList = DrawList<1>;

// The information panel of the creature on the cursor tile: its picture and
// the two pieces of a trait bar are cells of images/gui.png.
namespace InfoPanel {

constexpr SheetCell panelSprite{0, 0, 256, 320};
constexpr SheetCell barBackSprite{0, 320, 17, 12};
// The fill shows 4 x value + 5 pixels of its picture: 5, 9, 13 or 17.
constexpr SheetCell barFillSprite(std::int32_t value) { return SheetCell{16, 320, 4 * value + 5, 12}; }

// Where the panel's pieces go in the window.
constexpr int PanelLeft = 272;
constexpr int PanelTop = 100;
constexpr float PanelX = static_cast<float>(PanelLeft);
constexpr float PanelY = static_cast<float>(PanelTop);
constexpr float PortraitX = 365.0F;
constexpr float PortraitY = 162.0F;

// A trait bar: the trait it shows and the window position of its back and fill.
struct BarSlot {
    int trait;
    float x;
    float y;
};
extern const BarSlot barSlots[10];

// A box of whole window pixels, its edges inside it.
struct WindowBox {
    int left;
    int top;
    int right;
    int bottom;

    constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Where a rectangle of the panel picture (from its top-left corner) shows
// in the window.
constexpr WindowBox inWindow(const SheetCell& inPanel) {
    return WindowBox{PanelLeft + inPanel.left, PanelTop + inPanel.top, PanelLeft + inPanel.left + inPanel.width - 1,
                     PanelTop + inPanel.top + inPanel.height - 1};
}

// The panel picture's five buttons, left to right, where the picture draws
// them and where a press hits them; and the strip along the panel's foot
// that holds them (a press outside it closes the panel).
enum PanelButton : int { MoveButton, MateButton, KillButton, CrownButton, DeselectButton, PanelButtonCount };
constexpr SheetCell buttonAreas[PanelButtonCount] = {
    {20, 280, 32, 32}, {68, 280, 33, 32}, {117, 280, 32, 32}, {164, 280, 33, 32}, {212, 280, 33, 32},
};
constexpr SheetCell buttonStripArea{0, 270, 249, 51};

// The panel, its bars and the portrait for the creature shown, while the
// panel is shown; the portrait only for one of the four species.
void draw(bool portraitShown, const Creature& shown, PanelDrawList& panel, PortraitDrawList& portrait);

// The ring around button `focus` (0..4), 4 pixels out from the button's
// top-left corner, while `shown`; nothing otherwise.
void drawFocusMark(bool shown, int focus, FocusMarkDrawList& mark);

}  // namespace InfoPanel

}  // namespace veltrisa
