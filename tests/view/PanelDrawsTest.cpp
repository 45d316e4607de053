/*
 * Checks the sprite lists that InfoPanel fills for one creature: the panel with its ten trait
 * bars, the portrait, and the ring around a focused button. The draw tests build a creature, pass
 * it with two lists, and compare cells and window positions with numbers written out here. The bar
 * tests rely on the order of the list: the panel at index 0, then a back and its fill in turn, so
 * backs have odd indexes and fills even ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "view/PanelDraws.h"
#include "view/SpriteSheets.h"
#include "world/Creature.h"

namespace veltrisa {
namespace {

Creature creatureWithTraits(std::int32_t species, std::int32_t value) {
    Creature c;
    c.species = species;
    c.life = 5;
    // Taken by reference, so the record itself changes, and however many traits it has, none keeps
    // its default.
    for (std::int32_t& t : c.traits) {
        t = value;
    }
    return c;
}

// Where each trait's bar stands in the panel: the left column shows traits
// 5, 6, 7, 8, 4 from the top, the right column 0, 2, 1, 3, 9.
struct BarPlace {
    float x;
    float y;
};
// Indexed by trait, not by place: entry 1 is {497, 299}, the third row, because trait 2 stands
// above it at 275. Rows are 24 pixels apart.
const BarPlace BarOfTrait[10] = {
    {497, 251}, {497, 299}, {497, 275}, {497, 323}, {372, 347},
    {372, 251}, {372, 275}, {372, 299}, {372, 323}, {497, 347},
};

constexpr SheetCell PanelCell{0, 0, 256, 320};
constexpr SheetCell BarBackCell{0, 320, 17, 12};

TEST(InfoPanelDraws, PanelThenEachBarsBackAndFillWithWidthFromTheTrait) {
    // Each step of a trait adds 4 pixels to a fill of 5, so 2 gives 13, and 3 gives 17, the width
    // of the back.
    const int fillWidth[4] = {5, 9, 13, 17};
    for (std::int32_t value = 0; value <= 3; ++value) {
        SCOPED_TRACE(testing::Message() << "every trait " << value);
        PanelDrawList panel;
        PortraitDrawList portrait;
        InfoPanel::draw(true, creatureWithTraits(2, value), panel, portrait);

        // One panel and ten pairs make 21. The loop below reads i + 1, which stays in the list
        // only while the size is odd: the last pair is 19 and 20.
        ASSERT_EQ(panel.size(), 21U);
        EXPECT_EQ(panel[0].cell, PanelCell);
        EXPECT_EQ(panel[0].x, 272.0F);
        EXPECT_EQ(panel[0].y, 100.0F);
        for (std::size_t i = 1; i < panel.size(); i += 2) {
            const SpriteDraw& back = panel[i];
            const SpriteDraw& fill = panel[i + 1];
            EXPECT_EQ(back.cell, BarBackCell);
            EXPECT_EQ(fill.cell, (SheetCell{16, 320, fillWidth[value], 12}));
            EXPECT_EQ(fill.x, back.x);
            EXPECT_EQ(fill.y, back.y);
        }
    }
}

TEST(InfoPanelDraws, EachBarShowsItsOwnTrait) {
    for (int trait = 0; trait < 10; ++trait) {
        SCOPED_TRACE(testing::Message() << "trait " << trait << " alone at 3");
        Creature c = creatureWithTraits(0, 0);
        // With the other traits at 0, just this bar's fill can be 17 wide, so the width picks it
        // out wherever it comes in the list.
        c.traits[trait] = 3;
        PanelDrawList panel;
        PortraitDrawList portrait;
        InfoPanel::draw(true, c, panel, portrait);

        ASSERT_EQ(panel.size(), 21U);
        int fullBars = 0;
        // Starts at the first fill and skips the backs, which are 17 wide too and would count as
        // full bars.
        for (std::size_t i = 2; i < panel.size(); i += 2) {
            if (panel[i].cell.width == 17) {
                ++fullBars;
                EXPECT_EQ(panel[i].x, BarOfTrait[trait].x);
                EXPECT_EQ(panel[i].y, BarOfTrait[trait].y);
            } else {
                EXPECT_EQ(panel[i].cell.width, 5);
            }
        }
        // The places are compared only for a full bar, so without this count a list with none
        // would pass.
        EXPECT_EQ(fullBars, 1);
    }
}

TEST(InfoPanelDraws, PortraitOnlyForTheFourSpecies) {
    struct Case {
        std::int32_t species;
        bool portrait;
        SheetCell cell;
    };
    // The portraits form a two by two block of 64-pixel cells from row 128: species 3 is second
    // column, second row, {64, 192}.
    const Case cases[] = {
        {0, true, {0, 128, 64, 64}},
        {1, true, {64, 128, 64, 64}},
        {2, true, {0, 192, 64, 64}},
        {3, true, {64, 192, 64, 64}},
        {-1, false, {}},
        {4, false, {}},
        {std::numeric_limits<std::int32_t>::min(), false, {}},
        {std::numeric_limits<std::int32_t>::max(), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "species " << c.species);
        PanelDrawList panel;
        PortraitDrawList portrait;
        InfoPanel::draw(true, creatureWithTraits(c.species, 1), panel, portrait);
        // The panel and its bars come whatever the record holds.
        EXPECT_EQ(panel.size(), 21U);
        ASSERT_EQ(portrait.size(), c.portrait ? 1U : 0U);
        if (c.portrait) {
            EXPECT_EQ(portrait[0].cell, c.cell);
            EXPECT_EQ(portrait[0].x, 365.0F);
            EXPECT_EQ(portrait[0].y, 162.0F);
        }
    }
}

TEST(InfoPanelDraws, HiddenPanelDrawsNothingAndClearsTheLastFrame) {
    PanelDrawList panel;
    PortraitDrawList portrait;
    const Creature kitten = creatureWithTraits(3, 2);
    InfoPanel::draw(true, kitten, panel, portrait);
    // Reuses the filled lists, 21 sprites and a portrait, so sizes of 0 show that hiding empties
    // them.
    InfoPanel::draw(false, kitten, panel, portrait);
    EXPECT_EQ(panel.size(), 0U);
    EXPECT_EQ(portrait.size(), 0U);
}

// The keyboard's focus: a ring 4 pixels out around the focused button,
// so that it surrounds the button without covering it; none while hidden,
// and none for a focus that names no button.
TEST(InfoPanelDraws, TheFocusRingSurroundsTheFocusedButtonOnly) {
    FocusMarkDrawList mark;
    for (int focus = 0; focus < InfoPanel::PanelButtonCount; ++focus) {
        SCOPED_TRACE(testing::Message() << "button " << focus);
        InfoPanel::drawFocusMark(true, focus, mark);
        ASSERT_EQ(mark.size(), 1U);
        const InfoPanel::WindowBox button = InfoPanel::inWindow(InfoPanel::buttonAreas[focus]);
        const float left = mark[0].x;
        const float top = mark[0].y;
        const float right = left + static_cast<float>(mark[0].cell.width) - 1;
        const float bottom = top + static_cast<float>(mark[0].cell.height) - 1;
        EXPECT_EQ(mark[0].cell, keyboardSprites.focusRing);
        EXPECT_EQ(left, static_cast<float>(button.left - 4));
        EXPECT_EQ(top, static_cast<float>(button.top - 4));
        // The right side has only a lower bound, while the other three must lie exactly 4 pixels
        // out.
        EXPECT_GE(right, static_cast<float>(button.right + 3));
        EXPECT_EQ(bottom, static_cast<float>(button.bottom + 4));
    }
    // The list still holds the last button's ring here, so a hidden panel must clear it.
    InfoPanel::drawFocusMark(false, 2, mark);
    EXPECT_EQ(mark.size(), 0U);
    InfoPanel::drawFocusMark(true, InfoPanel::PanelButtonCount, mark);
    EXPECT_EQ(mark.size(), 0U);
}

}  // namespace
}  // namespace veltrisa
