// The desktop's scale an X session's resources give in Xft.dpi, read by
// Xlib's resource manager as every X program reads them.
#include <gtest/gtest.h>

#include "platform/os/XResources.h"

namespace veltrisa {
namespace {

TEST(XResources, NameTheScaleByTheirDotsPerInch) {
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
        {"Xft.dpi:\t192  \n", 2},
        {"Xft.dpi:\t48\n", 0},  // below one step: no scale of its own
        {"Xft.dpi:\t\n", 0},
        {"Xft.dpi:\tlarge\n", 0},
        {"Xft.dpi:\t99999999999\n", 0},
        {"Xft.dpis:\t192\n", 0},
        {"Xft.dpi.extra:\t192\n", 0},
        {"Xterm.dpi:\t192\n", 0},
        // Bindings with a wildcard reach Xft.dpi as they reach it for Xft itself.
        {"*dpi:\t192\n", 2},
        {"*dpi:\t96\nXft.dpi:\t192\n", 2},     // the closer match wins
        {"! Xft.dpi:\t192\n", 0},              // a comment
        {"Xft.dpi:\t96\nXft.dpi:\t192\n", 2},  // the last line wins
        {"", 0},
        {nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resources == nullptr ? "none" : c.resources);
        EXPECT_EQ(scaleFromXResources(c.resources), c.scale);
    }
}

}  // namespace
}  // namespace veltrisa
