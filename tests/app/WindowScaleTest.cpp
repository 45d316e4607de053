/*
 * Checks the choice of window scale against the desktop's size, and the line printed when the
 * scale has to be lowered.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/startup/WindowScale.h"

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
    // The window is 800x480 times the scale, and filling the desktop exactly still fits. Asked for
    // 4 on 2560x1440, 3200x1920 is too large but 2400x1440 fits, so 3 is taken and marked as
    // lowered. Scale 1 is the floor: on 640x400 it stays 1 with nothing lowered.
    const Case cases[] = {
        {1, 1920, 1080, 1, false}, {2, 1920, 1080, 2, false}, {2, 1600, 960, 2, false},  // exactly the desktop
        {2, 1599, 960, 1, true},                                                         // one pixel too narrow
        {2, 1600, 959, 1, true},                                                         // one pixel too low
        {4, 3840, 2160, 4, false}, {4, 2560, 1440, 3, true},  {4, 1920, 1080, 2, true},
        {3, 1024, 768, 1, true},   {1, 640, 400, 1, false},  // scale 1 opens as it always has
        {4, 0, 0, 1, true},                                  // a desktop that reports no size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.requested) + " on " + std::to_string(c.desktopWidth) + "x" +
                     std::to_string(c.desktopHeight));
        const ScaleChoice choice = chooseScale(c.requested, c.desktopWidth, c.desktopHeight);
        EXPECT_EQ(choice.scale, c.scale);
        EXPECT_EQ(choice.lowered, c.lowered);
    }
}

// The window named is the one asked for, 3 times 800x480, not the one opened.
TEST(WindowScale, LoweringIsOneLineNamingTheWindowTheDesktopAndTheScaleTaken) {
    std::ostringstream out;
    reportLoweredScale(out, 3, 2, 1920, 1080);
    EXPECT_EQ(out.str(), "veltrisa: a 2400x1440 window (scale 3) does not fit the 1920x1080 desktop; using scale 2\n");
}

}  // namespace
}  // namespace veltrisa
