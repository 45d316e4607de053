#include "PanelDraws.h"

#include "SheetCells.h"
#include "world/Creature.h"

namespace veltrisa {

// Left column top to bottom, then the right column; not in trait order.
const BarSlot BarSlots[10] = {
    {5, 372.0F, 251.0F}, {6, 372.0F, 275.0F}, {7, 372.0F, 299.0F}, {8, 372.0F, 323.0F}, {4, 372.0F, 347.0F},
    {0, 497.0F, 251.0F}, {2, 497.0F, 275.0F}, {1, 497.0F, 299.0F}, {3, 497.0F, 323.0F}, {9, 497.0F, 347.0F},
};

void drawInfoPanel(bool portraitShown, const Creature& shown, PanelDrawList& panel, PortraitDrawList& portrait) {
    panel.clear();
    portrait.clear();
    if (!portraitShown) {
        return;
    }
    panel.push(GuiCells::Panel, PanelX, PanelY);
    for (const BarSlot& bar : BarSlots) {
        panel.push(GuiCells::BarBack, bar.x, bar.y);
        panel.push(GuiCells::barFill(shown.traits[bar.trait]), bar.x, bar.y);
    }
    if (isSpecies(shown.species)) {
        portrait.push(TileCells::species(shown.species), PortraitX, PortraitY);
    }
}

}  // namespace veltrisa
