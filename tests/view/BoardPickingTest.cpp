#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

#include "platform/WindowSettings.h"
#include "view/BoardProjection.h"
#include "world/BoardGrid.h"
#include "world/Terrain.h"

namespace veltrisa {
namespace {

// A cursor value no pick can produce, so any write shows.
constexpr std::int32_t Untouched = -99;

struct Pick {
    bool onBoard = false;
    std::int32_t x = Untouched;
    std::int32_t y = Untouched;
};

Pick pickAt(std::int32_t mouseX, std::int32_t mouseY) {
    TerrainLayer terrain;
    terrain.cursorX = Untouched;
    terrain.cursorY = Untouched;
    Pick result;
    result.onBoard = pickTile(terrain, mouseX, mouseY);
    result.x = terrain.cursorX;
    result.y = terrain.cursorY;
    return result;
}

struct PickCase {
    std::int32_t mouseX, mouseY;
    std::optional<std::pair<int, int>> tile;
};

TEST(PickTile, WorkedExamples) {
    const PickCase cases[] = {
        {400, 240, {{5, 6}}},  // the centre of (5, 6)'s sprite
        {48, 224, {{0, 0}}},   // the centre of (0, 0)'s sprite
        {63, 255, {{0, 0}}},   // the last pixel of its square
        {64, 224, {{0, 1}}},
        {416, 240, {{6, 6}}},
        {400, 40, {{11, 0}}},     // top corner
        {400, 400, {{0, 11}}},    // bottom corner
        {752, 224, {{11, 11}}},   // right corner
        {48, 200, std::nullopt},  // inside (0, 0)'s sprite, above its square
        {10, 10, std::nullopt},
        {-10, 240, std::nullopt},  // a negative remainder counts as a left half
        {-64, 240, std::nullopt},
        {GamePictureWidth, 240, std::nullopt},
        {400, GamePictureHeight, std::nullopt},
        {INT_MIN, INT_MIN, std::nullopt},
        {INT_MAX, INT_MAX, std::nullopt},
        {INT_MIN, 240, std::nullopt},
        {400, INT_MAX, std::nullopt},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mouse (" << c.mouseX << ", " << c.mouseY << ")");
        const Pick pick = pickAt(c.mouseX, c.mouseY);
        if (c.tile) {
            EXPECT_TRUE(pick.onBoard);
            EXPECT_EQ(pick.x, c.tile->first);
            EXPECT_EQ(pick.y, c.tile->second);
        } else {
            EXPECT_FALSE(pick.onBoard);
            EXPECT_EQ(pick.x, Untouched);
            EXPECT_EQ(pick.y, Untouched);
        }
    }
}

TEST(PickTile, AnOffBoardPickKeepsTheLastTile) {
    TerrainLayer terrain;
    ASSERT_TRUE(pickTile(terrain, 400, 240));
    EXPECT_FALSE(pickTile(terrain, 48, 200));
    EXPECT_EQ(terrain.cursorX, 5);
    EXPECT_EQ(terrain.cursorY, 6);
}

// Over the whole window and a margin around it: every tile owns exactly one
// 32 by 32 square of the 32-pixel grid, the square that holds the centre of
// its resting sprite, and every other point is off the board.
TEST(PickTile, EveryTileOwnsExactlyTheSquareOfItsRestingCentre) {
    constexpr int Margin = 160;
    struct Area {
        int count = 0;
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    };
    BoardGrid<Area> areas{};
    long offBoard = 0;
    for (int my = -Margin; my < GamePictureHeight + Margin; ++my) {
        for (int mx = -Margin; mx < GamePictureWidth + Margin; ++mx) {
            const Pick pick = pickAt(mx, my);
            if (!pick.onBoard) {
                ASSERT_EQ(pick.x, Untouched) << mx << ", " << my;
                ASSERT_EQ(pick.y, Untouched) << mx << ", " << my;
                ++offBoard;
                continue;
            }
            ASSERT_TRUE(isOnBoard(pick.x, pick.y)) << mx << ", " << my;
            ASSERT_TRUE(mx >= 0 && mx < GamePictureWidth && my >= 0 && my < GamePictureHeight) << mx << ", " << my;
            Area& a = areas[pick.x][pick.y];
            ++a.count;
            a.left = std::min(a.left, mx);
            a.top = std::min(a.top, my);
            a.right = std::max(a.right, mx);
            a.bottom = std::max(a.bottom, my);
        }
    }
    const long points = static_cast<long>(GamePictureWidth + 2 * Margin) * (GamePictureHeight + 2 * Margin);
    EXPECT_EQ(offBoard, points - 144 * 1024);

    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            SCOPED_TRACE(::testing::Message() << "tile (" << x << ", " << y << ")");
            const Area& a = areas[x][y];
            const int spriteX = tileScreenX(x, y);
            const int spriteY = tileBaseLine(x, y);
            // A full square, so nothing else lies inside it.
            EXPECT_EQ(a.count, 1024);
            EXPECT_EQ(a.right - a.left, 31);
            EXPECT_EQ(a.bottom - a.top, 31);
            // Across: the middle of the sprite. Down: the middle when x + y
            // is odd, 16 pixels lower when it is even.
            EXPECT_EQ(a.left, spriteX + 16);
            EXPECT_EQ(a.top, spriteY + ((x + y) % 2 == 1 ? 16 : 32));
            EXPECT_EQ(a.left % 32, 0);
            EXPECT_EQ(a.top % 32, 0);
        }
    }
}

TEST(PickTile, TheCentreOfEveryRestingTilePicksThatTile) {
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            const Pick pick = pickAt(tileScreenX(x, y) + 32, tileBaseLine(x, y) + 32);
            EXPECT_TRUE(pick.onBoard);
            EXPECT_EQ(pick.x, x);
            EXPECT_EQ(pick.y, y);
        }
    }
}

}  // namespace
}  // namespace veltrisa
