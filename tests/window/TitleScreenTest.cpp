// The game's first frames are the title picture, pixel for pixel: nothing of
// the board rising behind it, no text and no panel shows through.
#include "WindowTestSupport.h"
#include "XHarness.h"

#include <gtest/gtest.h>

#include <iostream>

#ifndef VELTRISA_GAME_BINARY
#error "VELTRISA_GAME_BINARY must name the built game"
#endif
#ifndef VELTRISA_SOURCE_DIR
#error "VELTRISA_SOURCE_DIR must name the source tree, which holds images/"
#endif

using namespace veltrisa::xharness;
using namespace std::chrono_literals;

namespace {

std::string describe(const ImageDifference& difference) {
    if (difference.identical()) return "identical";
    return std::to_string(difference.differingPixels) + " pixels differ, the first at (" +
           std::to_string(difference.first->x) + ", " + std::to_string(difference.first->y) + "), within " +
           std::to_string(difference.bounds->width) + "x" + std::to_string(difference.bounds->height) +
           " at (" + std::to_string(difference.bounds->left) + ", " + std::to_string(difference.bounds->top) + ")";
}

TEST(TitleScreen, FirstFramesAreTheTitlePictureExactly) {
    const RgbaImage title = loadPng(std::string(VELTRISA_SOURCE_DIR) + "/images/veltrisa.png");
    ASSERT_EQ(title.width, 800);
    ASSERT_EQ(title.height, 480);

    SessionOptions options;
    options.binary = VELTRISA_GAME_BINARY;
    options.workingDirectory = VELTRISA_SOURCE_DIR;
    options.logPath = testOutputPath(".log");
    GameSession session(options);
    WindowDriver& window = session.window();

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
    if (HasFailure()) std::cout << "game output:\n" << session.process().log() << '\n';
}

}  // namespace
