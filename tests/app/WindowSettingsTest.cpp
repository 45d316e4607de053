// What the game's window is opened with: one value, applied by the window
// layer and read back from the real window by the window tests.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/WindowSettings.h"

namespace veltrisa {
namespace {

TEST(WindowSettings, FixedTitledWindowWithDepthStencilNoAntialiasingAndSixtyFrames) {
    const WindowSettings& s = GameWindowSettings;
    EXPECT_EQ(s.width, 800U);
    EXPECT_EQ(s.height, 480U);
    EXPECT_EQ(s.bitsPerPixel, 32U);
    EXPECT_STREQ(s.title, "Veltrisa");
    EXPECT_TRUE(s.titleBar);
    EXPECT_TRUE(s.closeButton);
    EXPECT_FALSE(s.resizable);
    EXPECT_EQ(s.depthBits, 24U);
    EXPECT_EQ(s.stencilBits, 8U);
    EXPECT_EQ(s.antialiasingLevel, 0U);
    EXPECT_EQ(s.frameRateLimit, 60U);
}

}  // namespace
}  // namespace veltrisa
