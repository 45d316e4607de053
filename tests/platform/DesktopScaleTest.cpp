// The desktop's scale as its settings name it: dots per inch in the X
// resources, or GTK's GDK_SCALE; a setting that says nothing usable is none.
#include <gtest/gtest.h>

#include "platform/os/DesktopScale.h"

namespace veltrisa {
namespace {

TEST(DesktopScale, XResourcesNameTheScaleByTheirDotsPerInch) {
    const struct {
        const char* resources;
        int scale;
    } cases[] = {
        {"Xft.dpi:\t192\n", 2},
        {"Xft.dpi:\t96\n", 1},
        {"Xft.dpi:\t144\n", 1},  // 150 % rounds down
        {"Xft.dpi: 288", 3},
        {"Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n", 2},
        {"Xft.dpi:\t192.5\n", 2},
        {"Xft.dpi:\t48\n", 0},  // below one step: no scale of its own
        {"Xft.dpi:\t\n", 0},
        {"Xft.dpi:\tlarge\n", 0},
        {"Xft.dpi:\t99999999999\n", 0},
        {"Xft.dpis:\t192\n", 0},
        {"*.dpi:\t192\n", 0},
        {"", 0},
        {nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resources == nullptr ? "none" : c.resources);
        EXPECT_EQ(scaleFromXResources(c.resources), c.scale);
    }
}

TEST(DesktopScale, GdkScaleIsAWholeNumberOrNothing) {
    const struct {
        const char* value;
        int scale;
    } cases[] = {{"2", 2},   {"1", 1}, {"3", 3},  {"0", 0},  {"-2", 0},
                 {"1.5", 0}, {"", 0},  {"2x", 0}, {"99", 0}, {nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "unset" : c.value);
        EXPECT_EQ(scaleFromGdkScale(c.value), c.scale);
    }
}

TEST(DesktopScale, EveryNinetySixDotsPerInchIsAStep) {
    EXPECT_EQ(scaleFromDpi(96), 1);
    EXPECT_EQ(scaleFromDpi(191), 1);
    EXPECT_EQ(scaleFromDpi(192), 2);
    EXPECT_EQ(scaleFromDpi(384), 4);
    EXPECT_EQ(scaleFromDpi(0), 0);
}

}  // namespace
}  // namespace veltrisa
