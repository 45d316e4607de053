// The game's window from start to close: its title and size, a close request
// that must not wait behind a flood of pointer motion, and F5 on the title
// screen, which must leave the game running and the title in place.
#include "BuiltGame.h"
#include "WindowTestSupport.h"
#include "XHarness.h"
#include "platform/WindowSettings.h"

#include <gtest/gtest.h>

#include <iostream>

using namespace veltrisa::xharness;
using veltrisa::GamePictureHeight;
using veltrisa::GamePictureWidth;
using namespace std::chrono_literals;

namespace {

// Generous for a loaded 2-core machine with software GL; the measured time is
// printed so that a slowdown shows long before it fails.
constexpr Milliseconds closeDeadline = 3s;

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override { session = startBuiltGame(); }
    void TearDown() override { printGameOutputIfFailed(session.get()); }

    void saveScreenshot() { savePng(session->window().grab(), testOutputPath(".png")); }

    // Asks the window to close and expects a clean exit; returns the time
    // from the request to the exit.
    Milliseconds closeAndMeasure() {
        const auto requested = std::chrono::steady_clock::now();
        session->window().requestClose();
        const std::optional<ExitStatus> status = session->process().waitForExit(closeDeadline);
        const auto took = std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - requested);
        std::cout << "close request to exit: " << took.count() << " ms\n";
        RecordProperty("close_to_exit_ms", static_cast<int>(took.count()));
        if (!status) {
            ADD_FAILURE() << "still running " << closeDeadline.count() << " ms after the close request";
        } else {
            EXPECT_TRUE(status->exitedWith(0)) << status->describe();
        }
        return took;
    }

    std::unique_ptr<GameSession> session;
};

TEST_F(GameWindowTest, OpensTitledFixedSizeWindowAndClosesPromptlyAfterPointerFlood) {
    WindowDriver& window = session->window();
    EXPECT_EQ(window.title(), "Veltrisa");
    const WindowGeometry where = window.geometry();
    EXPECT_EQ(where.width, GamePictureWidth);
    EXPECT_EQ(where.height, GamePictureHeight);
    saveScreenshot();

    // 400 distinct points on a 20 by 20 grid across the window, sent without
    // pauses: every one queues a motion event ahead of the close request.
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 20; ++column) {
            window.movePointer(10 + column * 39, 10 + row * 23);
        }
    }
    closeAndMeasure();
}

TEST_F(GameWindowTest, F5OnTitleScreenKeepsGameRunningAndTitleShown) {
    WindowDriver& window = session->window();
    window.focus();
    window.movePointer(400, 240);
    const RgbaImage titleScreen = window.grab();
    window.pressKey("F5");
    window.pressKey("F5", {Modifier::Shift});
    window.pressKey("F5", {Modifier::Control});

    const std::optional<ExitStatus> early = session->process().waitForExit(1s);
    EXPECT_FALSE(early.has_value()) << "the game ended after F5: " << early->describe();
    if (early) return;
    saveScreenshot();

    // The opaque title image covers the whole window, so the title screen is
    // the same picture in every frame until it is left.
    const ImageDifference change = compareImages(titleScreen, window.grab());
    EXPECT_TRUE(change.identical()) << change.differingPixels << " pixels changed after F5, within "
                                    << change.bounds->width << "x" << change.bounds->height << " at ("
                                    << change.bounds->left << ", " << change.bounds->top << ")";
    closeAndMeasure();
}

}  // namespace
