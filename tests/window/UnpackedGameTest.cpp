// A player's first minute with the game unpacked into a folder whose name has
// a space and a non-ASCII letter, started from another folder, so that the
// game must find its images next to itself through that name: on Linux a
// copy of the game this build made, on Windows the zip's veltrisa.exe under
// Wine. Either way the player must see the window titled "Veltrisa" with an
// 800 by 480 client area showing the title picture pixel for pixel; after a
// click, a board that rises into exactly the picture the world code and the
// CPU canvas give for the seed, crown prompt and all; and a close request
// must end the program with code 0, no image named missing or unreadable on
// the way (Wine passes no output of a windowed program on, so there the
// pictures alone tell). The zip without its images folder must name every
// picture in its window instead, and play on.
//
// Only the Wine case can see a game that narrows the folder's name to the
// system's ANSI code page (a narrow file name on Windows): on Linux a path's
// narrow form is its own UTF-8 bytes, so nothing is lost there to narrow.
//
// The Windows case runs when VELTRISA_WINDOWS_ZIP names the zip
// (scripts/windows-test.sh does so); VELTRISA_WINE may name Wine's loader
// (/usr/lib/wine/wine64 by default). Its Wine prefix is made afresh in the
// build folder, once, before the game starts, and every Wine process of it
// is stopped at the end, whatever the outcome.
#include "BuiltGame.h"
#include "ChildProcess.h"
#include "GameDriving.h"
#include "NoticeOnScreen.h"
#include "ScaledPlay.h"
#include "WindowTestSupport.h"
#include "WindowsManifest.h"
#include "XHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game/FrameInput.h"
#include "app/game/FrameLogic.h"
#include "app/game/Game.h"
#include "app/game/NewWorld.h"
#include "platform/WindowSettings.h"
#include "support/CpuCanvas.h"
#include "support/TestImages.h"
#include "view/BoardDraws.h"
#include "view/FrameScene.h"
#include "view/images/GameImages.h"
#include "world/RandomSource.h"
#include "world/World.h"

#ifndef VELTRISA_CMAKE_COMMAND
#error "VELTRISA_CMAKE_COMMAND must name cmake, which unpacks the zip"
#endif

namespace veltrisa {
namespace {

namespace fs = std::filesystem;
namespace xh = xharness;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A German player's "game folder", with an accent for good measure.
const fs::path PlayerFolderName = fs::u8path(u8"Spiel Ordner \u00e9");
constexpr std::uint64_t WorldSeed = 1;

constexpr xh::PixelRect PromptArea{0, 0, 600, 48};
constexpr xh::Rgba PromptInk{255, 255, 255, 255};
// A line of 30-pixel letters covers hundreds of pixels wholly in its colour.
constexpr int LeastInk = 100;
// The whole rise takes well under a second; this is room for a slow machine.
constexpr xh::Milliseconds RiseTimeout = 30s;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A fresh, empty folder for the running test in the build folder.
fs::path freshTestFolder() {
    const fs::path folder = xh::testOutputPath("");
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Runs a helper program to its end; throws, quoting its output, unless it
// ends with code 0 within the timeout.
void runToEnd(const xh::ChildLaunch& launch, xh::Milliseconds timeout) {
    xh::ChildProcess process(launch);
    const std::optional<xh::ExitStatus> status = process.waitForExit(timeout);
    const std::string outcome = status ? status->describe() : "still running after the time allowed";
    if (!status || !status->exitedWith(0)) {
        throw std::runtime_error(launch.argv.front() + " " + outcome + "; its output:\n" +
                                 xh::readWholeFile(launch.outputPath));
    }
}

// The screen right after the title click, once the board has risen: the
// second world the seed makes (the first is under the title) and the crown
// prompt over it, as the game's own frame makes it and the CPU paints it.
// The status line is the game's own glyphs, so every platform shows it
// pixel for pixel alike.
struct ExpectedScreen {
    xh::RgbaImage withPrompt;
    xh::RgbaImage boardAlone;
    // The tile of the world's first creature.
    int creatureX = 0;
    int creatureY = 0;
};

xh::RgbaImage toHarnessImage(const RgbaImage& picture) {
    xh::RgbaImage image(static_cast<int>(picture.width), static_cast<int>(picture.height));
    std::copy(picture.pixels.begin(), picture.pixels.end(), image.pixels.begin());
    return image;
}

ExpectedScreen crownPromptOfSeed(std::uint64_t seed) {
    GameImages images;
    std::ostringstream messages;
    loadGameImages(images, fs::path(xh::SourceImagesFolder), messages);
    if (!messages.str().empty()) {
        throw std::runtime_error("the game's images are not in " + xh::SourceImagesFolder + ": " + messages.str());
    }
    auto game = std::make_unique<Game>();
    const RgbaImage& map = images.mapImage;
    game->world.terrain.mapCopy =
        MapPixels(static_cast<int>(map.width), static_cast<int>(map.height), map.pixels.data());
    SeededRandom random(seed);
    startNewWorld(game->world, random);
    startNewWorld(game->world, random);
    fillGrid(game->world.riseOffsets, RiseAtRest);
    game->state = StateCrown;
    auto scene = std::make_unique<FrameScene>();
    runGameFrame(*game, FrameInput{}, random, 0.0F, *scene);

    ExpectedScreen expected;
    expected.creatureX = game->world.roster.slots[0].x;
    expected.creatureY = game->world.roster.slots[0].y;
    expected.withPrompt = toHarnessImage(testing::paintOnCpu(images, *scene));
    scene->statusLine.clear();
    expected.boardAlone = toHarnessImage(testing::paintOnCpu(images, *scene));
    return expected;
}

// Pixels of the prompt's area in the prompt's colour where the board is not.
int promptInk(const xh::RgbaImage& board, const xh::RgbaImage& frame) {
    int ink = 0;
    for (int y = PromptArea.top; y < PromptArea.top + PromptArea.height; ++y) {
        for (int x = PromptArea.left; x < PromptArea.left + PromptArea.width; ++x) {
            if (frame.at(x, y) == PromptInk && board.at(x, y) != PromptInk) ++ink;
        }
    }
    return ink;
}

std::string describe(const xh::ImageDifference& difference) {
    if (difference.identical()) return "identical";
    return std::to_string(difference.differingPixels) + " pixels differ, the first at (" +
           std::to_string(difference.first->x) + ", " + std::to_string(difference.first->y) + ")";
}

// Everything the player sees, from the title to the close; the session's
// window has drawn its first frame.
void playTheFirstMinute(xh::GameSession& session) {
    xh::WindowDriver& window = session.window();
    EXPECT_EQ(window.title(), "Veltrisa");
    const xh::WindowGeometry geometry = window.geometry();
    EXPECT_EQ(geometry.width, GamePictureWidth);
    EXPECT_EQ(geometry.height, GamePictureHeight);

    const xh::RgbaImage title = xh::loadPng(xh::SourceImagesFolder + "/veltrisa.png");
    const xh::RgbaImage first = window.grab();
    xh::savePng(first, xh::testOutputPath("-title.png"));
    EXPECT_TRUE(xh::compareImages(title, first).identical())
        << "the title: " << describe(xh::compareImages(title, first));

    const ExpectedScreen expected = crownPromptOfSeed(WorldSeed);
    const xh::RgbaImage& risen = expected.withPrompt;
    window.movePointer(400, 240);
    window.click(80ms);
    // Frames that are neither the title nor the board at rest are the board
    // on its way up.
    int risingFrames = 0;
    const std::optional<xh::RgbaImage> atRest = xh::waitForFrame(
        window,
        [&](const xh::RgbaImage& frame) {
            if (xh::compareImages(risen, frame).identical()) return true;
            if (!xh::compareImages(title, frame).identical()) ++risingFrames;
            return false;
        },
        RiseTimeout);
    if (!atRest) {
        const xh::RgbaImage last = window.grab();
        xh::savePng(last, xh::testOutputPath("-board.png"));
        xh::savePng(risen, xh::testOutputPath("-board-expected.png"));
        FAIL() << "the board never came to rest as expected: " << describe(xh::compareImages(risen, last));
    }
    xh::savePng(*atRest, xh::testOutputPath("-board.png"));
    EXPECT_GT(risingFrames, 0) << "the board showed at rest at once, without rising";
    EXPECT_GE(promptInk(expected.boardAlone, *atRest), LeastInk) << "no crown prompt at the top left";

    xh::expectCleanExitOnClose(session);
    const std::string log = session.process().log();
    EXPECT_EQ(log.find("cannot load "), std::string::npos) << log;
    EXPECT_EQ(log.find("cannot find "), std::string::npos) << log;
}

// In a window `scale` times as large: the title left where it shows
// enlarged, the board risen to the picture enlarged, then the world's first
// creature pressed where it shows, crowned and then selected (its panel
// opens), as a player does at scale 1.
void pressOnTheFirstCreature(xh::WindowDriver& window, int scale) {
    const ExpectedScreen expected = crownPromptOfSeed(WorldSeed);
    const xh::RgbaImage risen = xh::enlarged(expected.withPrompt, scale);
    window.movePointer(xh::WindowMiddle.x * scale, xh::WindowMiddle.y * scale);
    window.click(80ms);
    const std::optional<xh::RgbaImage> atRest = xh::waitForFrame(
        window, [&](const xh::RgbaImage& frame) { return xh::compareImages(risen, frame).identical(); }, RiseTimeout);
    if (!atRest) xh::savePng(window.grab(), xh::testOutputPath("-board.png"));
    ASSERT_TRUE(atRest) << "the board never came to rest as expected, enlarged";

    const RgbaImage gui = testing::loadSourceImage("gui.png");
    const xh::PixelPoint press = xh::scaledPressOn(expected.creatureX, expected.creatureY, scale);
    window.movePointer(press.x, press.y);
    window.click(80ms);
    ASSERT_TRUE(xh::waitForChange(window, *atRest)) << "the press on the creature changed nothing";
    ASSERT_TRUE(xh::framesRanAfterRelease(window)) << "the crown stood still";
    window.click(80ms);
    const std::optional<xh::RgbaImage> selected = xh::waitForFrame(
        window, [&](const xh::RgbaImage& frame) { return xh::showsPanelButtons(frame, gui, scale); }, xh::FrameTimeout);
    if (!selected) xh::savePng(window.grab(), xh::testOutputPath("-pressed.png"));
    EXPECT_TRUE(selected) << "no panel after pressing on the creature at (" << expected.creatureX << ", "
                          << expected.creatureY << "), window pixel (" << press.x << ", " << press.y << ")";
}

class UnpackedGame : public ::testing::Test {
protected:
    void TearDown() override { xh::printGameOutputIfFailed(session.get()); }

    std::unique_ptr<xh::GameSession> session;
};

TEST_F(UnpackedGame, LinuxBuildPlaysFromAFolderWithASpaceAndAnAccent) {
    const fs::path test = freshTestFolder();
    const fs::path gameFolder = test / PlayerFolderName;
    fs::create_directories(gameFolder / "images");
    fs::copy_file(xh::BuiltGameBinary, gameFolder / "veltrisa");
    for (const fs::directory_entry& entry : fs::directory_iterator(xh::SourceImagesFolder)) {
        if (entry.path().extension() == ".png")
            fs::copy_file(entry.path(), gameFolder / "images" / entry.path().filename());
    }
    ASSERT_FALSE(fs::exists(test / "images"));

    session = xh::startGame((gameFolder / "veltrisa").string(), test.string(),
                            {{"VELTRISA_SEED", std::to_string(WorldSeed)}});
    playTheFirstMinute(*session);
}

// A Wine prefix of its own in `folder`, made when constructed; every process
// of it (the server and Wine's own services) is stopped when destroyed.
// Booting a prefix takes half a minute: the first one the program makes is
// booted and kept as a template, and every prefix, that first one's too, is a
// copy of it, so that each test still starts from a prefix nothing has run
// in.
class WinePrefix {
public:
    WinePrefix(const fs::path& folder, const std::string& wine)
        : folder_(folder), wine_(wine), environment_(environmentFor(folder_ / "prefix")) {
        fs::copy(bootedTemplate(wine_), folder_ / "prefix",
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    ~WinePrefix() { stop(); }
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;

    const std::map<std::string, std::string>& environment() const { return environment_; }

    // The display's dots per inch Wine gives Windows programs, kept where
    // winecfg keeps it; the server is let go, so that the next program
    // starts one that reads it.
    void setDotsPerInch(int dpi) const {
        runToEnd(xh::ChildLaunch{{wine_, "reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t",
                                  "REG_DWORD", "/d", std::to_string(dpi), "/f"},
                                 folder_.string(),
                                 environment_,
                                 (folder_ / "reg.log").string()},
                 120s);
        const std::string server = (fs::path(wine_).parent_path() / "wineserver").string();
        runToEnd(xh::ChildLaunch{{server, "-w"}, folder_.string(), environment_, (folder_ / "wineserver.log").string()},
                 30s);
    }

private:
    // No Mono or Gecko installer prompts, no menu entries in the user's
    // desktop, none of Wine's chatter, and Unix file names read as UTF-8
    // whatever the caller's locale.
    static std::map<std::string, std::string> environmentFor(const fs::path& prefix) {
        return {{"WINEPREFIX", prefix.string()},
                {"WINEDEBUG", "-all"},
                {"WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d"},
                {"LC_ALL", "C.UTF-8"}};
    }

    // The prefix booted once for the whole program, in the build folder.
    // Nothing to show while it is made: no display. Its server and services
    // are stopped after, so that each game starts them afresh on its own
    // display.
    static fs::path bootedTemplate(const std::string& wine) {
        static const fs::path folder = [&wine] {
            const fs::path where = fs::path(VELTRISA_TEST_OUTPUT_DIR) / "wine-template";
            fs::remove_all(where);
            fs::create_directories(where);
            std::map<std::string, std::string> boot = environmentFor(where / "prefix");
            boot["DISPLAY"] = "";
            const auto started = Clock::now();
            try {
                runToEnd(
                    xh::ChildLaunch{
                        {wine, "wineboot", "--init"}, where.string(), boot, (where / "wineboot.log").string()},
                    180s);
            } catch (...) {
                stop(wine, where, boot);
                throw;
            }
            stop(wine, where, boot);
            std::cout << std::fixed << std::setprecision(1) << "Wine: the template prefix booted in "
                      << secondsSince(started) << " s\n";
            return where / "prefix";
        }();
        return folder;
    }

    void stop() const { stop(wine_, folder_, environment_); }

    // Kills every process of the prefix (the killer ends with code 1 when
    // there was none), then waits for its server to be gone.
    static void stop(const std::string& wine, const fs::path& folder,
                     const std::map<std::string, std::string>& environment) {
        const std::string server = (fs::path(wine).parent_path() / "wineserver").string();
        const std::string log = (folder / "wineserver.log").string();
        try {
            xh::ChildProcess(xh::ChildLaunch{{server, "-k"}, folder.string(), environment, log}).waitForExit(30s);
            runToEnd(xh::ChildLaunch{{server, "-w"}, folder.string(), environment, log}, 30s);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "Wine did not stop: " << error.what();
        }
    }

    fs::path folder_;
    std::string wine_;
    std::map<std::string, std::string> environment_;
};

// The zip named by VELTRISA_WINDOWS_ZIP ("" when none) and Wine's loader.
std::string windowsZip() {
    const char* zip = std::getenv("VELTRISA_WINDOWS_ZIP");
    return zip != nullptr ? zip : "";
}

std::string wineLoader() {
    const char* wine = std::getenv("VELTRISA_WINE");
    return wine != nullptr && *wine != '\0' ? wine : "/usr/lib/wine/wine64";
}

// The zip unpacked into the player's folder in `test`; its veltrisa.exe.
fs::path unpackZip(const std::string& zip, const fs::path& test) {
    const fs::path unpacked = test / PlayerFolderName;
    fs::create_directories(unpacked);
    runToEnd(xh::ChildLaunch{{VELTRISA_CMAKE_COMMAND, "-E", "tar", "xf", fs::absolute(zip).string()},
                             unpacked.string(),
                             {},
                             (test / "unpack.log").string()},
             60s);
    // The zip holds one folder, named like itself.
    return unpacked / fs::path(zip).stem() / "veltrisa.exe";
}

// The game started under Wine from `test` with `arguments`, its first
// frame drawn.
std::unique_ptr<xh::GameSession> startUnderWine(const WinePrefix& prefix, const fs::path& game, const fs::path& test,
                                                xh::ScreenSize screen, const std::vector<std::string>& arguments = {}) {
    std::map<std::string, std::string> environment = prefix.environment();
    environment["VELTRISA_SEED"] = std::to_string(WorldSeed);
    xh::SessionOptions options;
    options.binary = wineLoader();
    options.arguments = {game.string()};
    options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
    options.workingDirectory = test.string();
    options.logPath = xh::testOutputPath(".log");
    options.environment = environment;
    options.windowTimeout = 60s;
    options.screen = screen;
    return std::make_unique<xh::GameSession>(options);
}

TEST_F(UnpackedGame, WindowsZipPlaysUnderWine) {
    const std::string zip = windowsZip();
    if (zip.empty()) GTEST_SKIP() << "VELTRISA_WINDOWS_ZIP names no zip";
    const Clock::time_point testStart = Clock::now();

    const fs::path test = freshTestFolder();
    const fs::path game = unpackZip(zip, test);
    const fs::path folder = game.parent_path();
    ASSERT_TRUE(fs::is_regular_file(game)) << game << " is not in the zip";
    // The game, its pictures as drawn, the text on how to play and the
    // licences.
    for (const fs::directory_entry& entry : fs::directory_iterator(xh::SourceImagesFolder)) {
        if (entry.path().extension() != ".png") continue;
        const fs::path shipped = folder / "images" / entry.path().filename();
        EXPECT_EQ(xh::readWholeFile(shipped.string()), xh::readWholeFile(entry.path().string()))
            << shipped << " is missing or not the picture as drawn";
    }
    for (const char* text :
         {"How to play.txt", "licences/SFML-license.txt", "licences/dejavu-LICENSE.txt", "licences/stb-LICENSE.txt"}) {
        EXPECT_GT(fs::exists(folder / text) ? fs::file_size(folder / text) : 0, 0U) << text << " is missing or empty";
    }
    ASSERT_FALSE(fs::exists(test / "images"));

    Clock::time_point start = Clock::now();
    const WinePrefix prefix(test, wineLoader());
    const double prefixSeconds = secondsSince(start);

    start = Clock::now();
    session = startUnderWine(prefix, game, test, {xh::XvfbServer::screenWidth, xh::XvfbServer::screenHeight});
    const double titleSeconds = secondsSince(start);

    playTheFirstMinute(*session);
    std::cout << std::fixed << std::setprecision(1) << "Wine: the prefix made in " << prefixSeconds
              << " s, the title shown " << titleSeconds << " s after the start, the whole test "
              << secondsSince(testStart) << " s\n";
}

// How a Windows program under Wine names a file of the Linux file system:
// the whole of it is drive Z:.
fs::path wineName(const fs::path& path) {
    std::string name = "Z:" + path.u8string();
    std::replace(name.begin(), name.end(), '/', '\\');
    return fs::u8path(name);
}

// The zip unpacked without its images folder, as a player who copied only
// veltrisa.exe has it: the window names every picture, over the title and
// over the board, with the folders the game looked in (the working
// directory's images, the one beside the game and the two an installed game
// would have), and the game plays on and closes with code 0.
TEST_F(UnpackedGame, WindowsZipWithoutItsImagesSaysSoInTheWindowUnderWine) {
    const std::string zip = windowsZip();
    if (zip.empty()) GTEST_SKIP() << "VELTRISA_WINDOWS_ZIP names no zip";
    const fs::path test = freshTestFolder();
    const fs::path game = unpackZip(zip, test);
    const fs::path folder = game.parent_path();
    fs::remove_all(folder / "images");
    ASSERT_FALSE(fs::exists(folder / "images"));
    ASSERT_FALSE(fs::exists(test / "images"));

    const std::vector<fs::path> lookedIn = {wineName(test / "images"), wineName(folder / "images"),
                                            wineName(folder.parent_path() / "share" / "veltrisa" / "images"),
                                            wineName(folder.parent_path() / "share" / "games" / "veltrisa" / "images")};
    ImageFailures failures;
    for (const char* file : {"maps.png", "tiles.png", "veltrisa.png", "gui.png", "icon-64.png"}) {
        failures.push_back(ImageFailure{ImageFailure::Kind::NotFound, file, "not found", lookedIn});
    }
    const xh::ExpectedNotice notice(failures);

    const WinePrefix prefix(test, wineLoader());
    session = startUnderWine(prefix, game, test, {xh::XvfbServer::screenWidth, xh::XvfbServer::screenHeight});
    xh::WindowDriver& window = session->window();
    const auto expectNotice = [&](const std::string& where) {
        const std::optional<xh::RgbaImage> shown =
            xh::waitForFrame(window, [&notice](const xh::RgbaImage& frame) { return notice.shownIn(frame); }, 10s);
        const xh::RgbaImage frame = shown ? *shown : window.grab();
        xh::savePng(frame, xh::testOutputPath("-" + where + ".png"));
        if (!shown) {
            xh::savePng(notice.overBlack(), xh::testOutputPath("-" + where + "-expected.png"));
            ADD_FAILURE() << "no notice over the " << where << ": " << notice.mismatch(frame);
        }
    };
    expectNotice("title");
    ASSERT_TRUE(xh::leaveTitle(window)) << "the title click changed nothing on screen";
    expectNotice("board");
    ASSERT_TRUE(xh::newWorldRedraws(window)) << "F5 changed nothing on screen";
    expectNotice("new-world");
    xh::expectCleanExitOnClose(*session);
}

// With no --scale the game takes the display's dots per inch that Wine gives
// Windows programs (LogPixels, 96 a step, rounded down): at 192 a 1600 by
// 960 window showing every pixel as a 2 by 2 block, in which a press on a
// creature where it shows picks it as at scale 1; at 96 and 144, and with
// nothing set, 800 by 480. A scale the player names wins at every setting,
// and is never lowered on a screen it fits: the desktop's size is read in
// real pixels, not shrunk by the display's scale.
TEST_F(UnpackedGame, WindowsZipTakesTheDisplaysDotsPerInchUnderWine) {
    const std::string zip = windowsZip();
    if (zip.empty()) GTEST_SKIP() << "VELTRISA_WINDOWS_ZIP names no zip";
    const fs::path test = freshTestFolder();
    const fs::path game = unpackZip(zip, test);
    const WinePrefix prefix(test, wineLoader());
    // Room for a 1600 by 960 window; told in pixels shrunk by 200 % (960 by
    // 600), as Windows tells a program unaware of the display's scale, it
    // would hold no more than 800 by 480.
    constexpr xh::ScreenSize LargeScreen{1920, 1200};

    // In this order: what is set stays set.
    const struct {
        const char* what;
        int dpi;
        std::vector<std::string> arguments;
        int scale;
    } cases[] = {{"nothing set", 0, {}, 1},
                 {"96 dots per inch", 96, {}, 1},
                 {"96 dots per inch, --scale 2", 96, {"--scale", "2"}, 2},
                 {"144 dots per inch", 144, {}, 1},
                 {"144 dots per inch, --scale 2", 144, {"--scale", "2"}, 2},
                 {"192 dots per inch", 192, {}, 2},
                 {"192 dots per inch, --scale 1", 192, {"--scale", "1"}, 1},
                 {"192 dots per inch, --scale 2", 192, {"--scale", "2"}, 2}};
    int dpiSet = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.dpi != dpiSet) prefix.setDotsPerInch(c.dpi);
        dpiSet = c.dpi;
        session = startUnderWine(prefix, game, test, LargeScreen, c.arguments);
        xh::WindowDriver& window = session->window();
        const xh::WindowGeometry where = window.geometry();
        std::cout << "Wine, " << c.what << ": a " << where.width << " by " << where.height << " window\n";
        EXPECT_EQ(where.width, GamePictureWidth * c.scale);
        EXPECT_EQ(where.height, GamePictureHeight * c.scale);
        if (c.scale == 2 && c.arguments.empty()) pressOnTheFirstCreature(window, c.scale);
        xh::expectCleanExitOnClose(*session);
        session.reset();
    }
}

// The element `name` of a manifest: its attributes and its text, the first
// where there are several; nullopt where there is none.
struct ManifestElement {
    std::string attributes;
    std::string text;
    std::size_t start = 0;  // where its opening tag begins
    std::size_t end = 0;    // where its closing tag ends
};

std::optional<ManifestElement> manifestElement(const std::string& manifest, const std::string& name) {
    // The name whole: <dpiAware is not <dpiAwareness.
    std::size_t open = manifest.find("<" + name);
    while (open != std::string::npos && manifest.find_first_of(" >", open) != open + name.size() + 1) {
        open = manifest.find("<" + name, open + 1);
    }
    if (open == std::string::npos) return std::nullopt;
    const std::size_t openEnd = manifest.find('>', open);
    const std::size_t close = manifest.find("</" + name + ">", openEnd);
    if (close == std::string::npos) return std::nullopt;
    const std::size_t attributesStart = std::min(open + name.size() + 2, openEnd);
    return ManifestElement{manifest.substr(attributesStart, openEnd - attributesStart),
                           manifest.substr(openEnd + 1, close - openEnd - 1), open, close + name.size() + 3};
}

// veltrisa.exe tells Windows, before the game runs, that it draws in real
// pixels on every display: the per-monitor (v2) declaration that Windows 10
// reads, and the older one for the Windows before it, each in the namespace
// that Windows looks for it in (elsewhere it is silently ignored), inside
// the application's window settings.
TEST_F(UnpackedGame, WindowsZipDeclaresItsDotsPerInchAwarenessInItsManifest) {
    const std::string zip = windowsZip();
    if (zip.empty()) GTEST_SKIP() << "VELTRISA_WINDOWS_ZIP names no zip";
    const fs::path game = unpackZip(zip, freshTestFolder());
    const std::optional<std::string> manifest = xh::executableManifest(game.string());
    ASSERT_TRUE(manifest) << game << " carries no manifest";
    std::cout << "veltrisa.exe's manifest:\n" << *manifest << '\n';

    const std::optional<ManifestElement> settings = manifestElement(*manifest, "windowsSettings");
    const std::optional<ManifestElement> application = manifestElement(*manifest, "application");
    ASSERT_TRUE(settings && application) << "no application's window settings";
    EXPECT_EQ(application->attributes, "xmlns=\"urn:schemas-microsoft-com:asm.v3\"");
    EXPECT_TRUE(application->start < settings->start && settings->end < application->end);
    const struct {
        const char* name;
        const char* space;
        const char* text;
    } declarations[] = {
        {"dpiAwareness", "http://schemas.microsoft.com/SMI/2016/WindowsSettings", "PerMonitorV2, PerMonitor"},
        {"dpiAware", "http://schemas.microsoft.com/SMI/2005/WindowsSettings", "true/pm"}};
    for (const auto& declaration : declarations) {
        SCOPED_TRACE(declaration.name);
        const std::optional<ManifestElement> element = manifestElement(*manifest, declaration.name);
        ASSERT_TRUE(element) << "no " << declaration.name;
        EXPECT_EQ(element->attributes, std::string("xmlns=\"") + declaration.space + "\"");
        EXPECT_EQ(element->text, declaration.text);
        EXPECT_TRUE(settings->start < element->start && element->end < settings->end) << "outside windowsSettings";
    }
}

// On a display without OpenGL (an X server without GLX) the game cannot make
// its window. Under Wine it starts itself afresh a bounded number of times,
// then says why in a message box titled "Veltrisa" and waits for the player;
// once the box is closed (Enter on its OK button) the game ends with status
// 1, as it does from a terminal.
TEST_F(UnpackedGame, WindowsZipSaysWhyItCannotStartInAMessageBoxUnderWine) {
    const std::string zip = windowsZip();
    if (zip.empty()) GTEST_SKIP() << "VELTRISA_WINDOWS_ZIP names no zip";
    const fs::path test = freshTestFolder();
    const fs::path game = unpackZip(zip, test);
    const WinePrefix prefix(test, wineLoader());
    const xh::XvfbServer server(15s, {xh::XvfbServer::screenWidth, xh::XvfbServer::screenHeight}, "",
                                {"-extension", "GLX"});
    xh::GameProcess process(xh::GameLaunch{wineLoader(),
                                           test.string(),
                                           server.displayName(),
                                           xh::testOutputPath(".log"),
                                           {game.string()},
                                           prefix.environment()});
    xh::DisplayConnection display(server.displayName());

    // Three starts with pauses of two and four seconds, each a Wine process.
    const Clock::time_point start = Clock::now();
    std::optional<xh::WindowDriver> box = display.findWindowByTitle("Veltrisa", 120s);
    ASSERT_TRUE(box) << "no message box; the game's output:\n" << process.log();
    std::cout << "Wine without GLX: the message box after " << secondsSince(start) << " s\n";
    ASSERT_TRUE(box->waitUntilDrawn(10s)) << "the message box never drew";
    // Wine draws the box a moment after it maps it: its text and button are
    // there once it shows more than one colour and holds still.
    const auto painted = [](const xh::RgbaImage& frame) {
        const std::uint8_t* first = frame.pixels.data();
        for (std::size_t at = 4; at + 4 <= frame.pixels.size(); at += 4) {
            if (!std::equal(first, first + 4, frame.pixels.data() + at)) return true;
        }
        return false;
    };
    ASSERT_TRUE(xh::waitForFrame(*box, painted, 10s)) << "the message box showed nothing but its background";
    ASSERT_TRUE(xh::pictureSettles(*box, 10s)) << "the message box never held still";
    const xh::RgbaImage shown = box->grab();
    xh::savePng(shown, xh::testOutputPath("-message-box.png"));
    const xh::WindowGeometry where = box->geometry();
    EXPECT_FALSE(where.width == 800 && where.height == 480) << "a game window, not a message box";
    EXPECT_TRUE(process.isRunning()) << "the game ended with its message showing";

    box->focus();
    box->pressKey("Return");
    const std::optional<xh::ExitStatus> status = process.waitForExit(30s);
    ASSERT_TRUE(status) << "the game went on once its message box was closed; its output:\n" << process.log();
    EXPECT_TRUE(status->exitedWith(1)) << status->describe() << "; its output:\n" << process.log();

    // Wine passes standard error on: the box's line, after the first two
    // starts each said they start again.
    const std::string log = process.log();
    EXPECT_NE(log.find("\nveltrisa: cannot open the game's window: no OpenGL context could be made: "),
              std::string::npos)
        << log;
    int startedAgain = 0;
    for (std::size_t at = log.find("; starting again"); at != std::string::npos;
         at = log.find("; starting again", at + 1)) {
        ++startedAgain;
    }
    EXPECT_EQ(startedAgain, 2) << log;
}

}  // namespace
}  // namespace veltrisa
