// The game enlarged with --scale: a window that many times as large showing
// the same 800 by 480 picture, each of its pixels a square block, and the
// pointer read back in game pixels, so that a press on a creature where it
// shows in the enlarged window picks that creature. A scale too large for
// the desktop is lowered, with a message.
#include "BuiltGame.h"
#include "GameDriving.h"
#include "ScaledPlay.h"
#include "WindowTestSupport.h"
#include "XHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/game/NewWorld.h"
#include "platform/WindowSettings.h"
#include "support/TestImages.h"
#include "view/BoardProjection.h"
#include "view/PanelDraws.h"
#include "world/RandomSource.h"
#include "world/World.h"

namespace veltrisa {
namespace {

namespace xh = xharness;
using namespace std::chrono_literals;

constexpr int Scale = 2;
// Room for a 1600 by 960 window.
constexpr xh::ScreenSize LargeScreen{1920, 1200};
constexpr std::uint64_t Seed = 7;

// The game with --scale `scale`, or with none when it is empty, on a desktop
// with the given X resources and environment.
std::unique_ptr<xh::GameSession> startScaledGame(const std::string& scale, xh::ScreenSize screen,
                                                 const std::string& xResources = "",
                                                 const std::map<std::string, std::string>& environment = {}) {
    xh::SessionOptions options;
    options.binary = xh::BuiltGameBinary;
    options.workingDirectory = VELTRISA_SOURCE_DIR;
    options.logPath = xh::testOutputPath(".log");
    if (!scale.empty()) options.arguments = {"--scale", scale};
    options.environment = environment;
    options.environment["VELTRISA_SEED"] = std::to_string(Seed);
    options.xResources = xResources;
    options.screen = screen;
    return std::make_unique<xh::GameSession>(options);
}

class ScaledWindow : public ::testing::Test {
protected:
    void TearDown() override { xh::printGameOutputIfFailed(session.get()); }

    std::unique_ptr<xh::GameSession> session;
};

TEST_F(ScaledWindow, IsTwiceAsLargeAndShowsTheTitleWithEachPixelATwoByTwoBlock) {
    session = startScaledGame(std::to_string(Scale), LargeScreen);
    xh::WindowDriver& window = session->window();
    const xh::WindowGeometry where = window.geometry();
    EXPECT_EQ(where.width, 1600);
    EXPECT_EQ(where.height, 960);

    const xh::RgbaImage title = xh::enlarged(xh::loadPng(xh::SourceImagesFolder + "/veltrisa.png"), Scale);
    std::optional<xh::RgbaImage> frame = xh::waitForFrame(
        window, [&](const xh::RgbaImage& f) { return xh::compareImages(title, f).identical(); }, xh::FrameTimeout);
    if (!frame) {
        const xh::RgbaImage last = window.grab();
        xh::savePng(last, xh::testOutputPath(".png"));
        const xh::ImageDifference difference = xh::compareImages(title, last);
        FAIL() << difference.differingPixels << " pixels differ from the title enlarged, the first at ("
               << difference.first->x << ", " << difference.first->y << ")";
    }
    EXPECT_EQ(session->process().log().find("does not fit"), std::string::npos);
    xh::expectCleanExitOnClose(*session);
}

// With no --scale the game takes the desktop's own: what a high-density
// session says in its X resources or in GDK_SCALE, else scale 1; and it
// says nothing of it.
TEST_F(ScaledWindow, WithoutAScaleTheDesktopsOwnIsTaken) {
    const struct {
        const char* what;
        std::string resources;
        std::map<std::string, std::string> environment;
        int scale;
    } cases[] = {
        {"Xft.dpi 192", "Xft.antialias:\t1\nXft.dpi:\t192\n", {}, 2},
        {"Xft.dpi 144", "Xft.dpi:\t144\n", {}, 1},
        {"GDK_SCALE 2", "", {{"GDK_SCALE", "2"}}, 2},
        {"nothing set", "", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        session = startScaledGame("", LargeScreen, c.resources, c.environment);
        const xh::WindowGeometry where = session->window().geometry();
        EXPECT_EQ(where.width, GamePictureWidth * c.scale);
        EXPECT_EQ(where.height, GamePictureHeight * c.scale);
        xh::expectCleanExitOnClose(*session);
        EXPECT_EQ(session->process().log().find("does not fit"), std::string::npos);
        session.reset();
    }
}

TEST_F(ScaledWindow, APressOnACreatureWhereItShowsEnlargedPicksIt) {
    // The game's own world code makes the worlds the game makes from the seed:
    // the one under the title, then the one the title click raises.
    const RgbaImage map = testing::loadSourceImage("maps.png");
    const RgbaImage gui = testing::loadSourceImage("gui.png");
    auto world = std::make_unique<World>();
    world->terrain.mapCopy = MapPixels(static_cast<int>(map.width), static_cast<int>(map.height), map.pixels.data());
    SeededRandom random(Seed);
    startNewWorld(*world, random);
    startNewWorld(*world, random);
    const Creature& creature = world->roster.slots[0];

    // Enlarged by the desktop's 192 dots per inch rather than by --scale:
    // the same window, read back the same way.
    session = startScaledGame("", LargeScreen, "Xft.dpi:\t192\n");
    xh::WindowDriver& window = session->window();
    window.movePointer(xh::WindowMiddle.x * Scale, xh::WindowMiddle.y * Scale);
    const xh::RgbaImage onTitle = window.grab();
    window.click(80ms);
    ASSERT_TRUE(xh::waitForChange(window, onTitle)) << "the title stayed";
    ASSERT_TRUE(xh::pictureSettles(window)) << "the board never came to rest";

    // The first press crowns it, as the game asks (its crown then bobs for
    // good); the second selects it.
    const xh::PixelPoint press = xh::scaledPressOn(creature.x, creature.y, Scale);
    window.movePointer(press.x, press.y);
    const xh::RgbaImage beforeCrowning = window.grab();
    window.click(80ms);
    ASSERT_TRUE(xh::waitForChange(window, beforeCrowning)) << "the press on the creature changed nothing";
    EXPECT_FALSE(xh::showsPanelButtons(window.grab(), gui, Scale)) << "the panel shows before the creature is selected";
    ASSERT_TRUE(xh::framesRanAfterRelease(window)) << "the crown stood still";
    window.click(80ms);
    const std::optional<xh::RgbaImage> selected = xh::waitForFrame(
        window, [&](const xh::RgbaImage& frame) { return xh::showsPanelButtons(frame, gui, Scale); }, xh::FrameTimeout);
    if (!selected) xh::savePng(window.grab(), xh::testOutputPath(".png"));
    EXPECT_TRUE(selected) << "no panel after pressing on the creature at (" << creature.x << ", " << creature.y
                          << "), window pixel (" << press.x << ", " << press.y << ")";
    xh::expectCleanExitOnClose(*session);
}

TEST_F(ScaledWindow, TooLargeForTheDesktopIsLoweredToTheLargestThatFitsAndSaysSo) {
    // 3 times 800 by 480 is larger than 1920 by 1200; 2 times fits.
    session = startScaledGame("3", LargeScreen);
    const xh::WindowGeometry where = session->window().geometry();
    EXPECT_EQ(where.width, 1600);
    EXPECT_EQ(where.height, 960);
    EXPECT_NE(session->process().log().find(
                  "veltrisa: a 2400x1440 window (scale 3) does not fit the 1920x1200 desktop; using scale 2\n"),
              std::string::npos)
        << session->process().log();
    xh::expectCleanExitOnClose(*session);
}

}  // namespace
}  // namespace veltrisa
