/*
 * Refills the caller's draw lists for the information panel from scratch on each call, so a hidden
 * panel or ring leaves its list empty. The lists hold only sheet cells and window positions; panel
 * and portrait are kept apart because their cells come from different sheets.
 */
#include "PanelDraws.h"

#include "SpriteSheets.h"
#include "world/Creature.h"

namespace veltrisa::InfoPanel {

// Left column top to bottom, then the right column; not in trait order.
const BarSlot barSlots[10] = {
    {5, 372.0F, 251.0F}, {6, 372.0F, 275.0F}, {7, 372.0F, 299.0F}, {8, 372.0F, 323.0F}, {4, 372.0F, 347.0F},
    {0, 497.0F, 251.0F}, {2, 497.0F, 275.0F}, {1, 497.0F, 299.0F}, {3, 497.0F, 323.0F}, {9, 497.0F, 347.0F},
};

void draw(bool portraitShown, const Creature& shown, PanelDrawList& panel, PortraitDrawList& portrait) {
    panel.clear();
    portrait.clear();
    if (!portraitShown) {
        return;
    }
    panel.push(panelSprite, PanelX, PanelY);
    for (const BarSlot& bar : barSlots) {
        // Back before fill, since later draws cover earlier ones. A trait of 2 shows 4 * 2 + 5 =
        // 13 of the back's 17 pixels.
        panel.push(barBackSprite, bar.x, bar.y);
        panel.push(barFillSprite(shown.traits[bar.trait]), bar.x, bar.y);
    }
    if (isSpecies(shown.species)) {
        portrait.push(speciesSprites[static_cast<std::size_t>(shown.species)], PortraitX, PortraitY);
    }
}

void drawFocusMark(bool shown, int focus, FocusMarkDrawList& mark) {
    mark.clear();
    if (!shown || focus < 0 || focus >= PanelButtonCount) {
        return;
    }
    constexpr int RingOffset = 4;
    const WindowBox button = inWindow(buttonAreas[focus]);
    // Button 0 starts at (272 + 20, 100 + 280) = (292, 380), so its ring goes to (288, 376).
    mark.push(keyboardSprites.focusRing, static_cast<float>(button.left - RingOffset),
              static_cast<float>(button.top - RingOffset));
}

}  // namespace veltrisa::InfoPanel
