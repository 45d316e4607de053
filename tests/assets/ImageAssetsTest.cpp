// Checks on the four images the game loads: sizes, the map's palette, the
// cells of the sprite sheets and the pieces of the information panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/WindowSettings.h"
#include "support/TestImages.h"
#include "view/PanelDraws.h"
#include "view/SpriteSheets.h"

#ifndef VELTRISA_SOURCE_DIR
#error "VELTRISA_SOURCE_DIR must name the repository root"
#endif

namespace {

using veltrisa::Rgba;
using veltrisa::RgbaImage;

RgbaImage load(const std::string& name) { return veltrisa::testing::loadSourceImage(name); }

struct Rect {
    unsigned left, top, width, height;
};

bool anyOpaque(const RgbaImage& image, Rect r) {
    for (unsigned y = r.top; y < r.top + r.height; ++y)
        for (unsigned x = r.left; x < r.left + r.width; ++x)
            if (image.at(x, y).a > 0) return true;
    return false;
}

// Pixels of r whose alpha is not `alpha`.
unsigned countAlphaOtherThan(const RgbaImage& image, Rect r, std::uint8_t alpha) {
    unsigned n = 0;
    for (unsigned y = r.top; y < r.top + r.height; ++y)
        for (unsigned x = r.left; x < r.left + r.width; ++x)
            if (image.at(x, y).a != alpha) ++n;
    return n;
}

// ---------------------------------------------------------------- sizes

struct SizeCase {
    const char* file;
    unsigned width, height;
    bool atLeast;  // the map may be larger than the windows the game reads
};

// Names the case in test listings; the default would print its bytes.
void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.file; }

class ImageSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ImageSize, MatchesWhatTheGameCuts) {
    const SizeCase c = GetParam();
    const RgbaImage picture = load(c.file);
    if (c.atLeast) {
        EXPECT_GE(picture.width, c.width);
        EXPECT_GE(picture.height, c.height);
    } else {
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
    }
}

INSTANTIATE_TEST_SUITE_P(AllImages, ImageSize,
                         ::testing::Values(SizeCase{"maps.png", 144, 144, true}, SizeCase{"tiles.png", 256, 256, false},
                                           SizeCase{"gui.png", 256, 332, false},
                                           SizeCase{"veltrisa.png", veltrisa::GamePictureWidth,
                                                    veltrisa::GamePictureHeight, false}));

// ------------------------------------------------------------------ map

const std::array<Rgba, 5> kTerrainColours = {
    Rgba{0, 140, 151, 255},    // sea
    Rgba{97, 93, 17, 255},     // forest
    Rgba{116, 133, 140, 255},  // rock
    Rgba{53, 53, 74, 255},     // slate
    Rgba{202, 179, 87, 255},   // sand
};

int terrainIndex(Rgba c) {
    for (int i = 0; i < 5; ++i)
        if (c == kTerrainColours[i]) return i;
    return -1;
}

TEST(MapImage, EveryPixelIsOneOfTheFiveTerrainColoursAndEachIsUsed) {
    const RgbaImage map = load("maps.png");
    std::array<unsigned, 5> used{};
    unsigned strangers = 0;
    for (unsigned y = 0; y < map.height; ++y)
        for (unsigned x = 0; x < map.width; ++x) {
            const int i = terrainIndex(map.at(x, y));
            if (i < 0)
                ++strangers;
            else
                ++used[i];
        }
    EXPECT_EQ(strangers, 0u) << "pixels that would silently read as sea";
    for (int i = 0; i < 5; ++i) EXPECT_GT(used[i], 0u) << "terrain colour " << i;
}

TEST(MapImage, MostBoardWindowsShowBothLandAndSea) {
    const RgbaImage map = load("maps.png");
    ASSERT_GE(map.width, 143u);
    ASSERT_GE(map.height, 143u);
    unsigned both = 0;
    for (unsigned top = 0; top < 132; ++top)
        for (unsigned left = 0; left < 132; ++left) {
            bool land = false, sea = false;
            for (unsigned y = top; y < top + 12; ++y)
                for (unsigned x = left; x < left + 12; ++x) (terrainIndex(map.at(x, y)) == 0 ? sea : land) = true;
            if (land && sea) ++both;
        }
    EXPECT_GT(both, 132u * 132u * 85u / 100u);
}

// ----------------------------------------------------------- tile sheet

enum class CellKind { Terrain, Highlight, Sprite, Crown, KeyboardMark, Unused };

struct TileCase {
    const char* name;
    unsigned column, row;
    CellKind kind;
};

std::ostream& operator<<(std::ostream& os, const TileCase& c) { return os << c.name; }

// Every 64 by 64 cell of the sheet, row by row, and what the game shows in it.
const TileCase TileCells[] = {
    {"sea", 0, 0, CellKind::Terrain},       {"forest", 1, 0, CellKind::Terrain},
    {"cursor", 2, 0, CellKind::Highlight},  {"range", 3, 0, CellKind::Highlight},
    {"rock", 0, 1, CellKind::Terrain},      {"slate", 1, 1, CellKind::Terrain},
    {"sand", 2, 1, CellKind::Terrain},      {"keyboard_cursor", 3, 1, CellKind::KeyboardMark},
    {"hornet", 0, 2, CellKind::Sprite},     {"jellyfish", 1, 2, CellKind::Sprite},
    {"crown", 2, 2, CellKind::Crown},       {"death", 3, 2, CellKind::Sprite},
    {"turtle", 0, 3, CellKind::Sprite},     {"kitten", 1, 3, CellKind::Sprite},
    {"unused_2_3", 2, 3, CellKind::Unused}, {"focus_ring", 3, 3, CellKind::KeyboardMark},
};

std::vector<TileCase> cellsOfKind(std::initializer_list<CellKind> kinds) {
    std::vector<TileCase> cells;
    for (const TileCase& c : TileCells)
        if (std::find(kinds.begin(), kinds.end(), c.kind) != kinds.end()) cells.push_back(c);
    return cells;
}

std::string caseName(const ::testing::TestParamInfo<TileCase>& info) { return info.param.name; }

// Column x counted from the nearer side edge of the cell (0..31).
unsigned nearSide(unsigned x) { return x < 32 ? x : 63 - x; }
// First and last row of the 64 x 32 top diamond in column x.
unsigned diamondTop(unsigned x) { return 16 + (31 - nearSide(x)) / 2; }
unsigned diamondBottom(unsigned x) { return 16 + (nearSide(x) + 32) / 2; }

class TileCell : public ::testing::TestWithParam<TileCase> {
protected:
    static const RgbaImage& sheet() {
        static const RgbaImage image = load("tiles.png");
        return image;
    }
    Rect cell() const { return {GetParam().column * 64, GetParam().row * 64, 64, 64}; }
    Rgba at(unsigned x, unsigned y) const { return sheet().at(cell().left + x, cell().top + y); }
};

using EveryTileCell = TileCell;
using BlockCell = TileCell;
using CreatureCell = TileCell;

TEST_P(EveryTileCell, ShownCellsHaveAPictureAndUnusedCellsAreEmpty) {
    if (GetParam().kind == CellKind::Unused)
        EXPECT_EQ(countAlphaOtherThan(sheet(), cell(), 0), 0u);
    else
        EXPECT_TRUE(anyOpaque(sheet(), cell()));
}

INSTANTIATE_TEST_SUITE_P(Sheet, EveryTileCell, ::testing::ValuesIn(TileCells), caseName);

// Blocks join their neighbours 32 px across and 16 px up or down: the top
// diamond must be solid (a soft or missing pixel shows as a dark seam over
// the black background) and nothing may stick out of the block.
TEST_P(BlockCell, FillsItsTopFaceAndStaysInsideItsFootprint) {
    const bool terrain = GetParam().kind == CellKind::Terrain;
    unsigned outside = 0, holes = 0;
    for (unsigned x = 0; x < 64; ++x) {
        // a block has 16 rows of side below its top face; a highlight has none
        const unsigned last = diamondBottom(x) + (terrain ? 16 : 0);
        for (unsigned y = 0; y < 64; ++y) {
            const std::uint8_t a = at(x, y).a;
            if (y < diamondTop(x) || y > last)
                outside += a != 0;
            else if (terrain)
                holes += a != 255;
        }
    }
    EXPECT_EQ(outside, 0u);
    EXPECT_EQ(holes, 0u);
    if (!terrain) {
        const std::uint8_t centre = at(32, 32).a;
        EXPECT_GT(centre, 0);
        EXPECT_LT(centre, 255) << "the terrain must show through a highlight";
    }
}

INSTANTIATE_TEST_SUITE_P(Sheet, BlockCell, ::testing::ValuesIn(cellsOfKind({CellKind::Terrain, CellKind::Highlight})),
                         caseName);

// Creatures are drawn at their tile's position: they stand on the top face
// (rows 16..47) with their bodies above it; the crown, drawn at the same
// position and bobbing 6 px down, must stay in the upper part of the cell.
TEST_P(CreatureCell, StandsOnTheTopFaceOrFloatsAboveTheHead) {
    unsigned first = 64, last = 0;
    for (unsigned y = 0; y < 64; ++y)
        for (unsigned x = 0; x < 64; ++x)
            if (at(x, y).a > 0) {
                first = std::min(first, y);
                last = y;
            }
    if (GetParam().kind == CellKind::Crown) {
        EXPECT_LT(last, 24u);
    } else {
        EXPECT_GE(last, 30u) << "feet or base on the top face";
        EXPECT_LE(last, 47u) << "nothing below the top face";
        EXPECT_LT(first, 30u) << "body above the feet";
    }
}

INSTANTIATE_TEST_SUITE_P(Sheet, CreatureCell, ::testing::ValuesIn(cellsOfKind({CellKind::Sprite, CellKind::Crown})),
                         caseName);

// ------------------------------------------------------ keyboard marks

// WCAG's relative luminance of an sRGB colour, and the contrast ratio of two.
double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(const Rgba& c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The opaque colours a mark is drawn in; every pixel it draws is opaque.
std::vector<Rgba> bandsOf(const RgbaImage& sheet, const veltrisa::SheetCell& cell) {
    std::vector<Rgba> bands;
    for (int y = cell.top; y < cell.top + cell.height; ++y)
        for (int x = cell.left; x < cell.left + cell.width; ++x) {
            const Rgba c = sheet.at(x, y);
            EXPECT_TRUE(c.a == 0 || c.a == 255) << "a see-through pixel at (" << x << ", " << y << ")";
            const bool known = std::any_of(bands.begin(), bands.end(),
                                           [&](const Rgba& b) { return b.r == c.r && b.g == c.g && b.b == c.b; });
            if (c.a == 255 && !known) bands.push_back(c);
        }
    return bands;
}

// How far the mark stands out from a background: the contrast of its band
// that stands out most, as each terrain is light or dark.
double standOut(const std::vector<Rgba>& bands, double background) {
    double best = 0.0;
    for (const Rgba& band : bands) best = std::max(best, contrast(luminance(band), background));
    return best;
}

// The keyboard's cursor ring stands out by at least 3:1 from each terrain's
// top face (its average luminance, as the eye takes a textured surface) and
// from the black the window is cleared to, around the board; and its bands
// differ by as much from each other, so that the ring reads by its shape.
TEST(KeyboardMarks, TheCursorStandsOutThreeToOneOnEveryTerrainAndTheBackground) {
    const RgbaImage sheet = load("tiles.png");
    const std::vector<Rgba> bands = bandsOf(sheet, veltrisa::keyboardSprites.cursor);
    ASSERT_GE(bands.size(), 2u);
    for (const Rgba& a : bands)
        for (const Rgba& b : bands)
            if (&a != &b) {
                EXPECT_GE(contrast(luminance(a), luminance(b)), 3.0) << "two bands of the ring";
            }

    struct Background {
        const char* name;
        double luminance;
    };
    std::vector<Background> backgrounds = {{"the window's black", luminance(Rgba{0, 0, 0, 255})}};
    const std::pair<const char*, veltrisa::SheetCell> terrains[] = {
        {"sea", veltrisa::terrainSprites.terrainTile1},  {"forest", veltrisa::terrainSprites.terrainTile2},
        {"rock", veltrisa::terrainSprites.terrainTile4}, {"slate", veltrisa::terrainSprites.terrainTile5},
        {"sand", veltrisa::terrainSprites.terrainTile6},
    };
    for (const auto& [name, cell] : terrains) {
        double sum = 0.0;
        unsigned count = 0;
        for (unsigned x = 0; x < 64; ++x)
            for (unsigned y = diamondTop(x); y <= diamondBottom(x); ++y) {
                sum += luminance(sheet.at(cell.left + x, cell.top + y));
                ++count;
            }
        backgrounds.push_back({name, sum / count});
    }
    double lowest = 100.0;
    const char* lowestOn = "";
    for (const Background& b : backgrounds) {
        const double ratio = standOut(bands, b.luminance);
        EXPECT_GE(ratio, 3.0) << "on " << b.name;
        if (ratio < lowest) {
            lowest = ratio;
            lowestOn = b.name;
        }
    }
    std::cout << "the keyboard cursor's lowest contrast: " << std::round(lowest * 100) / 100 << ":1, on " << lowestOn
              << "\n";
    RecordProperty("lowest_contrast", std::to_string(lowest));
}

// The cursor ring lies on the visible top face like the highlights, and
// leaves its middle clear for the terrain and the creature.
TEST(KeyboardMarks, TheCursorRingsTheTopFaceAndLeavesItsMiddleClear) {
    const RgbaImage sheet = load("tiles.png");
    const veltrisa::SheetCell cell = veltrisa::keyboardSprites.cursor;
    unsigned outside = 0;
    for (unsigned x = 0; x < 64; ++x)
        for (unsigned y = 0; y < 64; ++y)
            if (y < diamondTop(x) || y > diamondBottom(x)) outside += sheet.at(cell.left + x, cell.top + y).a != 0;
    EXPECT_EQ(outside, 0u);
    EXPECT_EQ(sheet.at(cell.left + 32, cell.top + 32).a, 0);
    EXPECT_EQ(sheet.at(cell.left + 32, cell.top + diamondTop(32)).a, 255) << "the ring at the face's top corner";
}

// The focus ring stands out by at least 3:1 from the panel under it, around
// every button, and stays within its cut.
TEST(KeyboardMarks, TheFocusRingStandsOutThreeToOneAroundEveryButton) {
    const RgbaImage sheet = load("tiles.png");
    const RgbaImage gui = load("gui.png");
    const veltrisa::SheetCell ring = veltrisa::keyboardSprites.focusRing;
    const std::vector<Rgba> bands = bandsOf(sheet, ring);
    ASSERT_GE(bands.size(), 2u);
    EXPECT_EQ(countAlphaOtherThan(sheet,
                                  {static_cast<unsigned>(ring.left + ring.width), static_cast<unsigned>(ring.top),
                                   static_cast<unsigned>(64 - ring.width), 64},
                                  0),
              0u);
    for (const veltrisa::SheetCell& button : veltrisa::InfoPanel::buttonAreas) {
        double sum = 0.0;
        unsigned count = 0;
        for (int y = 0; y < ring.height; ++y)
            for (int x = 0; x < ring.width; ++x)
                if (sheet.at(ring.left + x, ring.top + y).a != 0) {
                    sum += luminance(gui.at(button.left - 4 + x, button.top - 4 + y));
                    ++count;
                }
        EXPECT_GE(standOut(bands, sum / count), 3.0) << "around the button at x " << button.left;
    }
}

// ------------------------------------------------------------- gui sheet

TEST(GuiImage, PanelIsOpaqueSoTheBoardDoesNotShowThrough) {
    const RgbaImage gui = load("gui.png");
    EXPECT_EQ(countAlphaOtherThan(gui, {0, 0, 256, 320}, 255), 0u);
}

TEST(GuiImage, NamePlateIsPlainAndLightForTheDarkBrownLifeLine) {
    const RgbaImage gui = load("gui.png");
    for (unsigned y = 13; y < 13 + 36; ++y)
        for (unsigned x = 21; x < 21 + 215; ++x) {
            const Rgba c = gui.at(x, y);
            ASSERT_GE(c.r + c.g + c.b, 3u * 200u) << "at panel (" << x << ", " << y << ")";
        }
}

TEST(GuiImage, EveryBarWidthTheGameCutsIsFilled) {
    const RgbaImage gui = load("gui.png");
    EXPECT_EQ(countAlphaOtherThan(gui, {0, 320, 17, 12}, 255), 0u) << "bar back";
    for (unsigned value = 0; value <= 3; ++value) {
        const unsigned width = 5 + 4 * value;
        EXPECT_EQ(countAlphaOtherThan(gui, {16, 320, width, 12}, 255), 0u) << "fill for value " << value;
    }
}

TEST(GuiImage, ButtonsAreDrawnOverTheirWholeClickArea) {
    const RgbaImage gui = load("gui.png");
    // where a press hits each button, in the panel's cell of the sheet
    for (const veltrisa::SheetCell& area : veltrisa::InfoPanel::buttonAreas) {
        const veltrisa::SheetCell& panel = veltrisa::InfoPanel::panelSprite;
        const Rect b{static_cast<unsigned>(panel.left + area.left), static_cast<unsigned>(panel.top + area.top),
                     static_cast<unsigned>(area.width), static_cast<unsigned>(area.height)};
        // the middle of each rim belongs to the button's own dark edge,
        // not to the parchment around it
        const Rgba edges[] = {gui.at(b.left, b.top + 16), gui.at(b.left + b.width - 1, b.top + 16),
                              gui.at(b.left + b.width / 2, b.top), gui.at(b.left + b.width / 2, b.top + b.height - 1)};
        for (const Rgba& c : edges) EXPECT_LT(c.r + c.g + c.b, 3u * 110u) << "button at x " << b.left;
        const Rgba outside = gui.at(b.left - 1, b.top + 16);
        EXPECT_GT(outside.r + outside.g + outside.b, 3u * 150u) << "left of button at x " << b.left;
    }
}

// ---------------------------------------------------------- title image

TEST(TitleImage, CoversTheWholeWindow) {
    const RgbaImage title = load("veltrisa.png");
    EXPECT_EQ(countAlphaOtherThan(title, {0, 0, veltrisa::GamePictureWidth, veltrisa::GamePictureHeight}, 255), 0u);
}

}  // namespace
