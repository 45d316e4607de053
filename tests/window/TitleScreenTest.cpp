// The game's first frames are the title picture, pixel for pixel: nothing of
// the board rising behind it, no text and no panel shows through.
#include "BuiltGame.h"
#include "WindowTestSupport.h"
#include "XHarness.h"
#include "platform/WindowSettings.h"

#include <gtest/gtest.h>

using namespace veltrisa::xharness;
using veltrisa::GamePictureHeight;
using veltrisa::GamePictureWidth;
using namespace std::chrono_literals;

namespace {

std::string describe(const ImageDifference& difference) {
    if (difference.identical()) return "identical";
    return std::to_string(difference.differingPixels) + " pixels differ, the first at (" +
           std::to_string(difference.first->x) + ", " + std::to_string(difference.first->y) + "), within " +
           std::to_string(difference.bounds->width) + "x" + std::to_string(difference.bounds->height) + " at (" +
           std::to_string(difference.bounds->left) + ", " + std::to_string(difference.bounds->top) + ")";
}

TEST(TitleScreen, FirstFramesAreTheTitlePictureExactly) {
    const RgbaImage title = loadPng(SourceImagesFolder + "/veltrisa.png");
    ASSERT_EQ(title.width, GamePictureWidth);
    ASSERT_EQ(title.height, GamePictureHeight);

    const std::unique_ptr<GameSession> session = startBuiltGame();
    WindowDriver& window = session->window();

    // The first frame the window shows at all.
    const RgbaImage first = window.grab();
    savePng(first, testOutputPath(".png"));
    const ImageDifference firstDifference = compareImages(title, first);
    EXPECT_TRUE(firstDifference.identical()) << "first frame: " << describe(firstDifference);

    // And every frame for the next while, as the board rises unseen behind it.
    RgbaImage changed;
    const auto notTheTitle = [&](const RgbaImage& frame) {
        if (compareImages(title, frame).identical()) return false;
        changed = frame;
        return true;
    };
    EXPECT_FALSE(waitForFrame(window, notTheTitle, 800ms).has_value())
        << "a later frame: " << describe(compareImages(title, changed));
    if (!changed.pixels.empty()) savePng(changed, testOutputPath("-changed.png"));
    printGameOutputIfFailed(session.get());
}

}  // namespace
