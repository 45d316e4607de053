/*
 * Checks how map colours become terrain codes, how a 12 by 12 window of the map is read into the
 * terrain grid, and how the rise offsets are seeded and grow to rest. MapFixture builds small RGBA
 * maps in memory; a test marks a few pixels and looks for their codes on the expected tiles. The
 * offset tests use uniform grids for growth and scripted draws for seeding.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ScriptedRandom.h"
#include "world/RiseOffsets.h"
#include "world/Terrain.h"

namespace veltrisa {
namespace {

TEST(TerrainCode, MatchesAllFourChannelsOrFallsBackToSea) {
    // Code 1 is both the sea's own code and the fallback, so near misses such as blue 141 instead
    // of 140 must give 1.
    const struct {
        Rgba colour;
        std::int32_t code;
    } cases[] = {
        {{0, 140, 151, 255}, 1},  {{97, 93, 17, 255}, 2}, {{116, 133, 140, 255}, 4}, {{53, 53, 74, 255}, 5},
        {{202, 179, 87, 255}, 6}, {{97, 93, 17, 254}, 1},  // differs from the forest only in alpha
        {{202, 179, 87, 0}, 1},   {{0, 0, 0, 255}, 1},    {{255, 255, 255, 255}, 1}, {{116, 133, 141, 255}, 1},
        {{53, 53, 75, 255}, 1},
    };
    for (const auto& c : cases) {
        // int{} makes the channels print as numbers; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(terrainCodeOf(c.colour), c.code)
            << int{c.colour.r} << "," << int{c.colour.g} << "," << int{c.colour.b} << "," << int{c.colour.a};
    }
}

// A 144 by 144 map whose pixel (column, row) is sea except for a few marked
// pixels, built as the image library hands it over: RGBA rows.
class MapFixture {
public:
    explicit MapFixture(int size = 144) : size_(size), bytes_(static_cast<std::size_t>(size * size * 4)) {
        for (int row = 0; row < size; ++row) {
            for (int column = 0; column < size; ++column) {
                set(column, row, Rgba{0, 140, 151, 255});
            }
        }
    }
    void set(int column, int row, Rgba c) {
        // Rows follow one another with four bytes per pixel: in a map 144 wide, pixel (10, 3)
        // starts at byte (3 * 144 + 10) * 4 = 1768.
        std::uint8_t* p = &bytes_[static_cast<std::size_t>((row * size_ + column) * 4)];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    }
    MapPixels pixels() const { return MapPixels(size_, size_, bytes_.data()); }

private:
    int size_;
    std::vector<std::uint8_t> bytes_;
};

// Sand reads as code 6 and Slate as code 5, both different from the sea around them.
constexpr Rgba Sand{202, 179, 87, 255};
constexpr Rgba Slate{53, 53, 74, 255};

TEST(ReadTerrainWindow, ColumnsRunAlongXAndRowsAlongY) {
    MapFixture map;
    map.set(10, 3, Sand);
    TerrainLayer terrain;
    terrain.mapCopy = map.pixels();
    // Set away from zero so that the checks below show the read moving the cursor back to (0, 0).
    terrain.cursorX = 5;
    terrain.cursorY = 7;

    readTerrainWindow(terrain, 2, 1);

    // Pixel (10, 3) less the window origin (2, 1) is tile x = 8, y = 2. The mirrored tile must
    // stay sea, which catches swapped axes.
    EXPECT_EQ(terrain.terrainGrid[8][2], 6);
    EXPECT_EQ(terrain.terrainGrid[2][8], 1);
    EXPECT_EQ(terrain.cursorX, 0);
    EXPECT_EQ(terrain.cursorY, 0);
}

TEST(ReadTerrainWindow, OriginsOutsideTheMapAreBroughtBack) {
    // Each window marks its own top-left pixel; the origin the guard chooses
    // is the one whose mark lands on tile (0, 0).
    const struct {
        // The largest origin that fits is 132, since 132 + 11 = 143 is the last pixel. An origin
        // beyond either end goes to 0, not to the nearest edge, and each axis is handled
        // separately: (133, 7) reads from (0, 7).
        std::int32_t left;
        std::int32_t top;
        int readLeft;
        int readTop;
    } cases[] = {
        {-5, 7, 0, 7}, {133, 7, 0, 7}, {132, 132, 132, 132},
        {7, -1, 7, 0}, {7, 500, 7, 0}, {INT32_MIN, INT32_MAX, 0, 0},
        {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        MapFixture map;
        map.set(c.readLeft, c.readTop, Slate);
        // The opposite corner is marked as well, so the window must have its full width and height
        // from the chosen origin.
        map.set(c.readLeft + 11, c.readTop + 11, Sand);
        TerrainLayer terrain;
        terrain.mapCopy = map.pixels();
        readTerrainWindow(terrain, c.left, c.top);
        EXPECT_EQ(terrain.terrainGrid[0][0], 5) << c.left << ", " << c.top;
        EXPECT_EQ(terrain.terrainGrid[11][11], 6) << c.left << ", " << c.top;
    }
}

TEST(ReadTerrainWindow, MissingOrSmallMapReadsAsSeaEverywhere) {
    const MapFixture small(10);
    const MapPixels maps[] = {MapPixels(), small.pixels(), MapPixels(0, 5, nullptr)};
    for (const MapPixels& map : maps) {
        TerrainLayer terrain;
        // Starts from a code other than sea, so a tile the read skipped would show as 6.
        fillGrid(terrain.terrainGrid, std::int32_t{6});
        terrain.mapCopy = map;
        // 131 is a valid origin for a full-size map, so the guard leaves it alone and the whole
        // window lies outside the 10 by 10 map.
        readTerrainWindow(terrain, 131, 131);
        for (int x = 0; x < BoardSize; ++x) {
            for (int y = 0; y < BoardSize; ++y) {
                ASSERT_EQ(terrain.terrainGrid[x][y], 1) << x << "," << y;
            }
        }
    }
    // Outside its own pixels a map reads opaque black.
    EXPECT_EQ(small.pixels().at(10, 0), (Rgba{0, 0, 0, 255}));
    // Black matches no terrain colour, so pixels outside a map end up as sea, code 1.
    EXPECT_EQ(small.pixels().at(-1, 3), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(small.pixels().at(9, 9), (Rgba{0, 140, 151, 255}));
}

// Lists the seed and the offset after each growth step until it reaches RiseAtRest. One inner tile
// stands for the grid, since all tiles start equal.
std::vector<std::int32_t> growthFrom(std::int32_t seed) {
    RiseOffsets offsets{};
    fillGrid(offsets, seed);
    std::vector<std::int32_t> steps{seed};
    while (offsets[4][7] < RiseAtRest) {
        growRiseOffsets(offsets);
        steps.push_back(offsets[4][7]);
        // Ends the loop if growth stalls, so the comparison fails instead of the test hanging.
        if (steps.size() > 100) {
            break;
        }
    }
    return steps;
}

TEST(RiseOffsets, GrowToRestAndStayThere) {
    // Each step adds a fifth, rounded down, plus one: 5 becomes 6 + 1 = 7 and 100 becomes 121. The
    // plus one is what gets an offset of 0 moving. 307 would become 369 and is held at 360.
    EXPECT_EQ(growthFrom(0), (std::vector<std::int32_t>{0,  1,  2,  3,  4,  5,   7,   9,   11,  14,  17,  21,  26, 32,
                                                        39, 47, 57, 69, 83, 100, 121, 146, 176, 212, 255, 307, 360}));
    EXPECT_EQ(growthFrom(59), (std::vector<std::int32_t>{59, 71, 86, 104, 125, 151, 182, 219, 263, 316, 360}));

    const struct {
        std::int32_t before;
        std::int32_t after;
    } capped[] = {{359, 360}, {360, 360}, {300, 360}, {299, 359}};
    // 299 is the last value that stays below the cap, becoming 358 + 1 = 359; 300 would give 361.
    for (const auto& c : capped) {
        RiseOffsets offsets{};
        fillGrid(offsets, c.before);
        growRiseOffsets(offsets);
        EXPECT_EQ(offsets[0][0], c.after) << c.before;
        EXPECT_EQ(offsets[11][11], c.after) << c.before;
    }
}

TEST(RiseOffsets, SeedingDrawsRowByRowIntoZeroToFiftyNine) {
    testing::ScriptedRandom random;
    for (int i = 0; i < 144; ++i) {
        random.add(i * 61);  // i * 61 % 60 == i % 60: a wrong modulus shows
    }
    RiseOffsets offsets{};
    seedRiseOffsets(offsets, random);
    EXPECT_EQ(random.drawsTaken(), 144U);
    EXPECT_FALSE(random.ranOut());
    for (int y = 0; y < BoardSize; ++y) {
        for (int x = 0; x < BoardSize; ++x) {
            // Draw number y * 12 + x belongs to tile (x, y): tile (3, 1) takes draw 15, and 15 *
            // 61 = 915 leaves 15. From draw 60, tile (0, 5), the values start again at 0.
            EXPECT_EQ(offsets[x][y], (y * 12 + x) % 60) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace veltrisa
