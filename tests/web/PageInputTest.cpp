// The page shows the canvas at any CSS size; a pointer on it must land on
// the game pixel under it, whatever that size, and outside it where the
// desktop's window would say outside. A tap is a click, and only F5 is the
// game's key.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/web/PageInput.h"

namespace veltrisa::web {
namespace {

struct PointerCase {
    const char* what;
    double offset;  // CSS pixels from the canvas's left edge
    double shown;   // the canvas's CSS width
    std::int32_t gamePixel;
};

const PointerCase PointerCases[] = {
    {"the first pixel at 1x", 0.0, 800.0, 0},
    {"the last pixel at 1x", 799.99, 800.0, 799},
    {"the right half of a pixel at 1x", 10.5, 800.0, 10},
    {"both halves of a pixel shown 3 wide", 5.99, 2400.0, 1},
    {"the next pixel shown 3 wide", 6.0, 2400.0, 2},
    {"a pixel covering 2 device pixels at devicePixelRatio 1.5", 1.34, 1066.6666666666667, 1},
    {"shown at half size, below 1x", 399.6, 400.0, 799},
    {"just left of the canvas", -0.01, 800.0, -1},
    {"a pixel and a half left of a 2x canvas", -3.0, 1600.0, -2},
    {"just right of the canvas", 800.0, 800.0, 800},
    {"dragged far outside, captured", 1.0e12, 800.0, 1 << 20},
    {"dragged far the other way", -1.0e12, 800.0, -(1 << 20)},
    {"a canvas not shown at all", 5.0, 0.0, -1},
    {"a position the page could not say", std::numeric_limits<double>::quiet_NaN(), 800.0, -1},
};

TEST(PageInput, PointerLandsOnTheGamePixelUnderItAtEveryShownSize) {
    for (const PointerCase& c : PointerCases) {
        EXPECT_EQ(pageToGamePixel(c.offset, c.shown, 800), c.gamePixel) << c.what;
    }
    // The other axis by its own extent: 480 game pixels shown 960 high.
    EXPECT_EQ(pageToGamePixel(959.0, 960.0, 480), 479);
}

TEST(PageInput, ButtonsAsThePageNumbersThemATouchOrPenIsTheMainOne) {
    EXPECT_EQ(pageButton(0), WindowEvent::Button::Left);
    EXPECT_EQ(pageButton(1), WindowEvent::Button::Middle);
    EXPECT_EQ(pageButton(2), WindowEvent::Button::Right);
    EXPECT_EQ(pageButton(3), WindowEvent::Button::Other);
    EXPECT_EQ(pageButton(-1), WindowEvent::Button::Other);
}

TEST(PageInput, OnlyF5IsTheGamesKey) {
    EXPECT_EQ(pageKey("F5"), WindowEvent::Key::F5);
    for (const char* other : {"F4", "F55", "f5", "5", "Enter", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(pageKey(other), WindowEvent::Key::Other) << (other != nullptr ? other : "(none)");
    }
}

}  // namespace
}  // namespace veltrisa::web
