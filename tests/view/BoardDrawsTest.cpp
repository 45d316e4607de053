#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "support/BoardScenes.h"
#include "view/BoardDraws.h"
#include "view/SpriteSheets.h"

namespace veltrisa {
namespace {

using testing::drawsOf;
using testing::placeCreature;
using testing::restingTileAt;
using testing::restingWorld;
using testing::TilePos;

constexpr float Pi = 3.14159265358979F;

// A resting board with neither highlight, drawn on demand.
struct Drawn {
    std::unique_ptr<World> world = restingWorld();
    BoardOverlay overlay{false, false, 0, 0};
    BoardDrawList list;

    const BoardDrawList& draw(double crownSeconds = 0.0) {
        drawBoard(*world, overlay, crownSeconds, list);
        return list;
    }
};

// ---- Where tiles and creatures stand ------------------------------------

struct PositionCase {
    int x, y, rise;
    float tileX, tileY, creatureY;
};

TEST(BoardPositions, TilesAndCreaturesStandWhereTheProjectionPutsThem) {
    const PositionCase cases[] = {
        {5, 6, 360, 368, 208, 208},    // at rest
        {5, 6, 300, 368, 268, 148},    // rising: 60 too low, creature 60 too high
        {5, 6, 1, 368, 567, -151},     // first frame of a new world, well off the window
        {0, 0, 360, 16, 192, 192},     // left corner
        {11, 0, 360, 368, 16, 16},     // top corner
        {0, 11, 360, 368, 368, 368},   // bottom corner
        {11, 11, 360, 720, 192, 192},  // right corner
        {4, 5, 360, 304, 208, 208},    // one step back in x and in y: 64 left, same line
        {5, 5, 360, 336, 192, 192},    // one step back in y: 32 left, 16 up
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tile (" << c.x << ", " << c.y << ") rise " << c.rise);
        Drawn board;
        board.world->terrain.terrainGrid[c.x][c.y] = 2;  // the only meadow, easy to find
        board.world->riseOffsets[c.x][c.y] = c.rise;
        placeCreature(*board.world, 0, Turtle, c.x, c.y);
        board.draw();

        const auto terrain = drawsOf(board.list, terrainSprites.terrainTile2);
        const auto creature = drawsOf(board.list, speciesSprites[Turtle]);
        ASSERT_EQ(terrain.size(), 1U);
        ASSERT_EQ(creature.size(), 1U);
        EXPECT_EQ(terrain[0].x, c.tileX);
        EXPECT_EQ(terrain[0].y, c.tileY);
        EXPECT_EQ(creature[0].x, c.tileX);
        EXPECT_EQ(creature[0].y, c.creatureY);
    }
}

TEST(BoardPositions, ARestingBoardFillsItsPartOfTheWindow) {
    Drawn board;
    board.draw();
    ASSERT_EQ(board.list.size(), 144U);
    float left = 1e9F, top = 1e9F, right = -1e9F, bottom = -1e9F;
    for (const SpriteDraw& d : board.list) {
        left = std::min(left, d.x);
        top = std::min(top, d.y);
        right = std::max(right, d.x + static_cast<float>(d.cell.width));
        bottom = std::max(bottom, d.y + static_cast<float>(d.cell.height));
    }
    // Pixels 16..783 across and 16..431 down.
    EXPECT_EQ(left, 16.0F);
    EXPECT_EQ(top, 16.0F);
    EXPECT_EQ(right, 784.0F);
    EXPECT_EQ(bottom, 432.0F);
}

// ---- Drawing order -------------------------------------------------------

TEST(BoardOrder, TilesGoByDiagonalsFromTheTopCornerThenLeftToRight) {
    Drawn board;
    board.draw();
    ASSERT_EQ(board.list.size(), 144U);

    std::map<std::pair<int, int>, std::size_t> indexOf;
    for (std::size_t i = 0; i < board.list.size(); ++i) {
        const TilePos t = restingTileAt(board.list[i]);
        ASSERT_TRUE(isOnBoard(t.x, t.y)) << "draw " << i;
        ASSERT_TRUE(indexOf.emplace(std::make_pair(t.x, t.y), i).second) << "tile drawn twice at draw " << i;
    }
    ASSERT_EQ(indexOf.size(), 144U);

    // Tile a is drawn before tile b exactly when its diagonal y - x comes
    // first, or, on the same diagonal, its y does.
    for (const auto& [a, indexA] : indexOf) {
        for (const auto& [b, indexB] : indexOf) {
            const auto keyA = std::make_tuple(a.second - a.first, a.second);
            const auto keyB = std::make_tuple(b.second - b.first, b.second);
            EXPECT_EQ(indexA < indexB, keyA < keyB)
                << "(" << a.first << ", " << a.second << ") vs (" << b.first << ", " << b.second << ")";
        }
    }
    EXPECT_EQ(restingTileAt(board.list[0]), (TilePos{11, 0}));
    EXPECT_EQ(restingTileAt(board.list[143]), (TilePos{0, 11}));
}

TEST(BoardOrder, EachTileIsFinishedBeforeTheNextStarts) {
    // (5, 5) on diagonal 11 comes before (4, 5) and (5, 6) on diagonal 12,
    // which are drawn over the lower part of its square, its creature too.
    Drawn board;
    board.world->terrain.terrainGrid[5][5] = 4;
    board.world->terrain.terrainGrid[4][5] = 5;
    board.world->terrain.terrainGrid[5][6] = 6;
    board.world->terrain.cursorX = 5;
    board.world->terrain.cursorY = 5;
    board.overlay.cursorShown = true;
    board.overlay.rangeShown = true;
    board.overlay.rangeCentreX = 5;
    board.overlay.rangeCentreY = 5;
    placeCreature(*board.world, 3, Hornet, 5, 5, -1, true);
    board.draw();

    std::vector<SheetCell> cells;
    for (const SpriteDraw& d : board.list) {
        const TilePos t = restingTileAt(d);
        if (t == TilePos{5, 5} || t == TilePos{4, 5} || t == TilePos{5, 6}) {
            cells.push_back(d.cell);
        }
    }
    const std::vector<SheetCell> expected = {
        terrainSprites.terrainTile4,   terrainSprites.cursorHighlight, terrainSprites.rangeHighlight,
        speciesSprites[Hornet],        terrainSprites.deathMarker,     terrainSprites.crownMarker,
        terrainSprites.terrainTile5,   terrainSprites.rangeHighlight,  terrainSprites.terrainTile6,
        terrainSprites.rangeHighlight,
    };
    EXPECT_EQ(cells, expected);
}

// ---- Highlights ----------------------------------------------------------

TEST(BoardHighlights, TheRangeCoversTheCentreAndItsNeighboursOnTheBoard) {
    const std::tuple<int, int, std::size_t> cases[] = {
        {0, 0, 4}, {11, 0, 4}, {0, 11, 4},  {11, 11, 4},  // corners
        {0, 5, 6}, {11, 5, 6}, {5, 0, 6},   {5, 11, 6},   // edges
        {5, 5, 9}, {1, 1, 9},  {10, 10, 9},               // inside
    };
    for (const auto& [cx, cy, count] : cases) {
        SCOPED_TRACE(::testing::Message() << "centre (" << cx << ", " << cy << ")");
        Drawn board;
        board.overlay.rangeShown = true;
        board.overlay.rangeCentreX = cx;
        board.overlay.rangeCentreY = cy;
        board.draw();

        const auto range = drawsOf(board.list, terrainSprites.rangeHighlight);
        EXPECT_EQ(range.size(), count);
        std::set<std::pair<int, int>> tiles;
        for (const SpriteDraw& d : range) {
            const TilePos t = restingTileAt(d);
            EXPECT_LE(std::abs(t.x - cx), 1);
            EXPECT_LE(std::abs(t.y - cy), 1);
            tiles.insert({t.x, t.y});
        }
        EXPECT_EQ(tiles.size(), count);
    }
}

TEST(BoardHighlights, TheRangeShowsOnlyWhileAsked) {
    Drawn board;
    board.overlay.rangeShown = false;
    board.overlay.rangeCentreX = 5;
    board.overlay.rangeCentreY = 5;
    EXPECT_TRUE(drawsOf(board.draw(), terrainSprites.rangeHighlight).empty());
}

TEST(BoardHighlights, TheCursorShowsOnItsTileOnlyWhileTheLatchIsArmed) {
    Drawn board;
    board.world->terrain.cursorX = 3;
    board.world->terrain.cursorY = 7;
    board.world->riseOffsets[3][7] = 300;

    board.overlay.cursorShown = true;
    const auto armed = drawsOf(board.draw(), terrainSprites.cursorHighlight);
    ASSERT_EQ(armed.size(), 1U);
    // It rises with its tile.
    EXPECT_EQ(armed[0].x, static_cast<float>(tileScreenX(3, 7)));
    EXPECT_EQ(armed[0].y, static_cast<float>(tileBaseLine(3, 7) + 60));

    board.overlay.cursorShown = false;
    EXPECT_TRUE(drawsOf(board.draw(), terrainSprites.cursorHighlight).empty());
}

// The keyboard's cursor takes the highlight's place on the cursor tile,
// latch or none, and is drawn over the range and the creature there, so
// that neither the range's rim nor a creature's feet hide it.
TEST(BoardHighlights, TheKeyboardCursorReplacesTheHighlightOverTheRange) {
    for (const bool latchArmed : {true, false}) {
        SCOPED_TRACE(latchArmed ? "latch armed" : "latch spent");
        Drawn board;
        board.world->terrain.cursorX = 5;
        board.world->terrain.cursorY = 6;
        placeCreature(*board.world, 0, Kitten, 5, 6, 3, false);
        board.overlay = BoardOverlay{latchArmed, true, 5, 5, true};
        board.draw();

        std::vector<SheetCell> cells;
        for (const SpriteDraw& d : board.list) {
            if (restingTileAt(d) == TilePos{5, 6}) {
                cells.push_back(d.cell);
            }
        }
        const std::vector<SheetCell> expected = {terrainSprites.terrainTile1, terrainSprites.rangeHighlight,
                                                 speciesSprites[Kitten], keyboardSprites.cursor};
        EXPECT_EQ(cells, expected);
        EXPECT_EQ(drawsOf(board.list, keyboardSprites.cursor).size(), 1U);
        EXPECT_TRUE(drawsOf(board.list, terrainSprites.cursorHighlight).empty());
    }
}

// ---- Creatures and their markers ----------------------------------------

TEST(BoardCreatures, DrawingTheDeadSetsTheirLifeToZeroAndMarksThem) {
    const std::tuple<std::int32_t, std::int32_t, bool> cases[] = {
        // life before, life after, death marker
        {-3, 0, true}, {0, 0, true}, {INT_MIN, 0, true}, {1, 1, false}, {7, 7, false},
    };
    for (const auto& [before, after, marked] : cases) {
        SCOPED_TRACE(::testing::Message() << "life " << before);
        Drawn board;
        Creature& c = placeCreature(*board.world, 0, Jellyfish, 2, 9, before);
        board.draw();
        EXPECT_EQ(c.life, after);
        EXPECT_EQ(drawsOf(board.list, speciesSprites[Jellyfish]).size(), 1U);
        EXPECT_EQ(drawsOf(board.list, terrainSprites.deathMarker).size(), marked ? 1U : 0U);
    }
}

TEST(BoardCreatures, ACrownedDeadCreatureShowsSpeciesThenDeathThenCrown) {
    Drawn board;
    board.world->riseOffsets[6][2] = 350;
    placeCreature(*board.world, 40, Kitten, 6, 2, -2, true);
    board.draw();

    const float x = static_cast<float>(tileScreenX(6, 2));
    const float y = static_cast<float>(tileBaseLine(6, 2) - 10);
    std::size_t first = 0;
    while (first < board.list.size() && !(board.list[first].cell == speciesSprites[Kitten])) {
        ++first;
    }
    ASSERT_LT(first + 2, board.list.size());
    const SpriteDraw* layers = &board.list[first];
    EXPECT_EQ(layers[0].cell, speciesSprites[Kitten]);
    EXPECT_EQ(layers[1].cell, terrainSprites.deathMarker);
    EXPECT_EQ(layers[2].cell, terrainSprites.crownMarker);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layers[i].x, x);
        EXPECT_EQ(layers[i].y, y);
    }
}

TEST(BoardCreatures, CreaturesSharingATileAreDrawnInSlotOrder) {
    Drawn board;
    placeCreature(*board.world, 7, Turtle, 4, 4, 3, true);
    placeCreature(*board.world, 2, Turtle, 4, 4, -1, false);
    board.draw();

    std::vector<SheetCell> cells;
    for (const SpriteDraw& d : board.list) {
        if (!(d.cell == terrainSprites.terrainTile1)) {
            cells.push_back(d.cell);
        }
    }
    const std::vector<SheetCell> expected = {speciesSprites[Turtle], terrainSprites.deathMarker, speciesSprites[Turtle],
                                             terrainSprites.crownMarker};
    EXPECT_EQ(cells, expected);
}

TEST(BoardCreatures, TheSpeciesSpriteIsTheOneTheGridNamesForTheTile) {
    Drawn board;
    placeCreature(*board.world, 0, Hornet, 8, 8);
    board.world->creatures.speciesGrid[8][8] = Kitten;
    board.draw();
    EXPECT_EQ(drawsOf(board.list, speciesSprites[Kitten]).size(), 1U);
    EXPECT_TRUE(drawsOf(board.list, speciesSprites[Hornet]).empty());

    // A grid that names no species draws no sprite, but the markers stay.
    board.world->creatures.speciesGrid[8][8] = NoSpecies;
    board.world->roster.slots[0].life = 0;
    board.draw();
    EXPECT_EQ(board.list.size(), 144U + 1U);
    EXPECT_EQ(drawsOf(board.list, terrainSprites.deathMarker).size(), 1U);
}

TEST(BoardCreatures, TheCrownBobsSixPixelsInSinglePrecision) {
    const std::pair<float, float> cases[] = {
        {0.0F, 0.0F},        // 3t = 0: on the creature
        {Pi / 6.0F, 6.0F},   // 3t = pi/2: lowest
        {Pi / 3.0F, 0.0F},   // 3t = pi: back (the sine is below half a step)
        {Pi / 2.0F, -6.0F},  // 3t = 3pi/2: highest
    };
    for (const auto& [seconds, offset] : cases) {
        SCOPED_TRACE(::testing::Message() << "t = " << seconds);
        Drawn board;
        placeCreature(*board.world, 0, Hornet, 5, 6, 4, true);
        placeCreature(*board.world, 1, Kitten, 0, 0, 4, true);
        const auto crowns = drawsOf(board.draw(seconds), terrainSprites.crownMarker);
        ASSERT_EQ(crowns.size(), 2U);
        // Every crown bobs in the same phase.
        EXPECT_EQ(crowns[0].x, 16.0F);
        EXPECT_EQ(crowns[0].y, 192.0F + offset);
        EXPECT_EQ(crowns[1].x, 368.0F);
        EXPECT_EQ(crowns[1].y, 208.0F + offset);
    }
}

TEST(BoardCreatures, TheCrownAtAnyMomentIsTheSingleRoundedSum) {
    // y = Yc + 6 sin(3t), each step rounded to float once.
    Drawn board;
    placeCreature(*board.world, 0, Hornet, 5, 6, 4, true);
    std::vector<float> times;
    for (float t = 0.0F; t < 5.0F; t += 0.0137F) times.push_back(t);
    // and in the first hours, up to where the phase is first worked out in
    // double precision
    for (const float t : {3600.0F, 3600.0167F, 7200.3F, 16383.9F, 16383.998F}) times.push_back(t);
    for (const float t : times) {
        const float a = 3.0F * t;
        const auto s = static_cast<float>(std::sin(static_cast<double>(a)));
        const auto expected = static_cast<float>(208.0 + 6.0 * static_cast<double>(s));
        const auto crowns = drawsOf(board.draw(t), terrainSprites.crownMarker);
        ASSERT_EQ(crowns.size(), 1U);
        ASSERT_EQ(crowns[0].y, expected) << "t = " << t;
    }
}

// The game runs until its window is closed. A week and a month on, the
// crown is where it is at the same phase of its bob near the start, and it
// moves a little every frame, never more than the bob's fastest (6 px times
// 3 radians a second, a sixtieth of a second a frame).
TEST(BoardCreatures, TheCrownBobsSmoothlyAWeekAndAMonthOn) {
    const double bobPeriod = 2.0 * 3.141592653589793 / 3.0;
    const double day = 24.0 * 3600.0;
    constexpr double Frame = 1.0 / 60.0;
    constexpr float FastestStep = 6.0F * 3.0F / 60.0F;
    for (const double later : {7.0 * day, 31.0 * day}) {
        // A whole number of bobs from the start.
        const double onward = std::round(later / bobPeriod) * bobPeriod;
        SCOPED_TRACE(::testing::Message() << onward / day << " days on");
        Drawn early;
        Drawn late;
        placeCreature(*early.world, 0, Hornet, 5, 6, 4, true);
        placeCreature(*late.world, 0, Hornet, 5, 6, 4, true);
        float lastY = 0.0F;
        for (int frame = 0; frame < 40; ++frame) {
            const double t = 0.25 + frame * Frame;
            const auto earlyCrowns = drawsOf(early.draw(t), terrainSprites.crownMarker);
            const auto lateCrowns = drawsOf(late.draw(onward + t), terrainSprites.crownMarker);
            ASSERT_EQ(earlyCrowns.size(), 1U);
            ASSERT_EQ(lateCrowns.size(), 1U);
            const float y = lateCrowns[0].y;
            EXPECT_NEAR(y, earlyCrowns[0].y, 1e-3) << "frame " << frame;
            if (frame > 0) {
                EXPECT_GT(std::abs(y - lastY), 0.0F) << "frame " << frame << " did not move";
                EXPECT_LE(std::abs(y - lastY), FastestStep) << "frame " << frame << " jumped";
            }
            lastY = y;
        }
    }
}

TEST(BoardCreatures, EmptySlotsAndCreaturesOffTheBoardAreNeverDrawn) {
    Drawn board;
    // An empty record standing on a tile.
    Creature& empty = board.world->roster.slots[0];
    empty = Creature{};
    empty.x = 3;
    empty.y = 3;
    empty.life = -4;
    board.world->creatures.speciesGrid[3][3] = Hornet;
    // Creatures whose place lies off the board, on every side.
    const std::pair<int, int> offBoard[] = {{-1, 0}, {12, 0}, {0, -1}, {0, 12}, {100, 100}, {INT_MIN, 5}};
    int slot = 1;
    for (const auto& [x, y] : offBoard) {
        Creature& c = board.world->roster.slots[slot++];
        c.species = Turtle;
        c.x = x;
        c.y = y;
        c.life = -4;
        c.crowned = 1;
    }
    // The spare slot is never looked at.
    Creature& spare = board.world->roster.slots[NoSlot];
    spare.species = Kitten;
    spare.x = 3;
    spare.y = 3;
    spare.life = -4;

    board.draw();
    EXPECT_EQ(board.list.size(), 144U);
    // Nothing was drawn, so no life was touched.
    for (int i = 0; i < slot; ++i) {
        EXPECT_EQ(board.world->roster.slots[i].life, -4) << "slot " << i;
    }
    EXPECT_EQ(spare.life, -4);
}

TEST(BoardTerrain, EachCodeDrawsItsSpriteAndOtherCodesOnlyTheirHighlightsAndCreatures) {
    const std::pair<std::int32_t, const SheetCell*> cases[] = {
        {1, &terrainSprites.terrainTile1},
        {2, &terrainSprites.terrainTile2},
        {4, &terrainSprites.terrainTile4},
        {5, &terrainSprites.terrainTile5},
        {6, &terrainSprites.terrainTile6},
        {3, nullptr},
        {0, nullptr},
        {7, nullptr},
        {-1, nullptr},
    };
    for (const auto& [code, cell] : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << code);
        Drawn board;
        fillGrid(board.world->terrain.terrainGrid, std::int32_t{9});  // no sprite anywhere else
        board.world->terrain.terrainGrid[7][1] = code;
        board.world->terrain.cursorX = 7;
        board.world->terrain.cursorY = 1;
        board.overlay.cursorShown = true;
        board.overlay.rangeShown = true;
        board.overlay.rangeCentreX = 7;
        board.overlay.rangeCentreY = 1;
        placeCreature(*board.world, 0, Jellyfish, 7, 1);
        board.draw();

        std::vector<SheetCell> onTile;
        for (const SpriteDraw& d : board.list) {
            if (restingTileAt(d) == TilePos{7, 1}) {
                onTile.push_back(d.cell);
            }
        }
        std::vector<SheetCell> expected;
        if (cell != nullptr) {
            expected.push_back(*cell);
        }
        expected.insert(expected.end(),
                        {terrainSprites.cursorHighlight, terrainSprites.rangeHighlight, speciesSprites[Jellyfish]});
        EXPECT_EQ(onTile, expected);
        // The rest of the board shows only the range around the tile.
        EXPECT_EQ(board.list.size(), expected.size() + 8U);
    }
}

}  // namespace
}  // namespace veltrisa
