#include <gtest/gtest.h>

#include <string>

#include "app/WindowScale.h"

namespace veltrisa {
namespace {

TEST(WindowScale, TakesTheScaleAskedForOrTheLargestThatFitsTheDesktop) {
    struct Case {
        int requested;
        unsigned desktopWidth;
        unsigned desktopHeight;
        int scale;
        bool lowered;
    };
    const Case cases[] = {
        {1, 1920, 1080, 1, false},
        {2, 1920, 1080, 2, false},
        {2, 1600, 960, 2, false},  // exactly the desktop
        {2, 1599, 960, 1, true},   // one pixel too narrow
        {2, 1600, 959, 1, true},   // one pixel too low
        {4, 3840, 2160, 4, false},
        {4, 2560, 1440, 3, true},
        {4, 1920, 1080, 2, true},
        {3, 1024, 768, 1, true},
        {1, 640, 400, 1, false},  // scale 1 opens as it always has
        {4, 0, 0, 1, true},       // a desktop that reports no size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.requested) + " on " + std::to_string(c.desktopWidth) + "x" +
                     std::to_string(c.desktopHeight));
        const ScaleChoice choice = chooseScale(c.requested, c.desktopWidth, c.desktopHeight);
        EXPECT_EQ(choice.scale, c.scale);
        EXPECT_EQ(choice.lowered, c.lowered);
    }
}

TEST(WindowScale, WindowPixelsMapToTheGamePixelTheyShow) {
    struct Case {
        int windowPixel;
        int scale;
        int gamePixel;
    };
    const Case cases[] = {
        {0, 1, 0},     {799, 1, 799},  {-1, 1, -1},   {800, 1, 800},
        {0, 2, 0},     {1, 2, 0},      {2, 2, 1},     {1599, 2, 799}, {1600, 2, 800},
        {-1, 2, -1},   {-2, 2, -1},    {-3, 2, -2},   // left of the window stays left of the picture
        {5, 3, 1},     {-1, 3, -1},    {-4, 3, -2},   {3199, 4, 799}, {-1, 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowPixel) + " at scale " + std::to_string(c.scale));
        EXPECT_EQ(toGamePixel(c.windowPixel, c.scale), c.gamePixel);
    }
}

}  // namespace
}  // namespace veltrisa
