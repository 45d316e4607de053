#pragma once

#include "SpriteDraw.h"

namespace veltrisa {

struct Creature;

// Where the panel's pieces go in the window.
constexpr float PanelX = 272.0F;
constexpr float PanelY = 100.0F;
constexpr float PortraitX = 365.0F;
constexpr float PortraitY = 162.0F;

// A trait bar: the trait it shows and the window position of its back and fill.
struct BarSlot {
    int trait;
    float x;
    float y;
};
extern const BarSlot BarSlots[10];

// The panel picture, then each bar's back and fill: 21 draws from images/gui.png.
using PanelDrawList = DrawList<21>;
// The portrait: at most one draw from images/tiles.png.
using PortraitDrawList = DrawList<1>;

// The information panel for the creature shown, when the panel is shown, and
// its portrait when that creature is one of the four species.
void drawInfoPanel(bool portraitShown, const Creature& shown, PanelDrawList& panel, PortraitDrawList& portrait);

}  // namespace veltrisa
