// The game as a Debian package installs it: unpacked into a scratch root by
// build-and-unpack.sh, started from / as a desktop menu would start it, on a
// private Xvfb. It must find every image it ships (its title picture fills
// the window), report nothing missing, and end cleanly when asked to close.
#include "WindowTestSupport.h"
#include "XHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#ifndef VELTRISA_INSTALLED_ROOT
#error "VELTRISA_INSTALLED_ROOT must name the folder the package was unpacked into"
#endif

using namespace veltrisa::xharness;
using namespace std::chrono_literals;

namespace {

const std::filesystem::path InstalledRoot = VELTRISA_INSTALLED_ROOT;

class InstalledGame : public ::testing::Test {
protected:
    void SetUp() override { session = startGame((InstalledRoot / "usr/games/veltrisa").string(), "/"); }
    void TearDown() override { printGameOutputIfFailed(session.get()); }

    std::unique_ptr<GameSession> session;
};

TEST_F(InstalledGame, StartedFromRootFindsItsImagesAndClosesCleanly) {
    // / holds no images/ and the executable's folder none either: everything
    // the game shows comes from usr/share/games/veltrisa/images.
    ASSERT_FALSE(std::filesystem::exists("/images"));
    ASSERT_FALSE(std::filesystem::exists(InstalledRoot / "usr/games/images"));

    const RgbaImage expected = loadPng(SourceImagesFolder + "/veltrisa.png");
    const RgbaImage screen = session->window().grab();
    savePng(screen, testOutputPath(".png"));
    ASSERT_EQ(screen.width, expected.width);
    ASSERT_EQ(screen.height, expected.height);
    const ImageDifference difference = compareImages(expected, screen, 2);
    EXPECT_TRUE(difference.identical()) << difference.differingPixels << " pixels differ from the title picture";

    session->window().requestClose();
    const std::optional<ExitStatus> status = session->process().waitForExit(5s);
    ASSERT_TRUE(status.has_value()) << "still running 5 s after the close request";
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();

    const std::string log = session->process().log();
    EXPECT_EQ(log.find("cannot load "), std::string::npos);
    EXPECT_EQ(log.find("cannot find "), std::string::npos);
}

}  // namespace
