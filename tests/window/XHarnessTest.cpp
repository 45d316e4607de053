// Tests of the window harness itself, against a small window that echoes
// every input event it receives (fixture/EchoWindow.cpp).
#include "WindowTestSupport.h"
#include "XHarness.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

#include <climits>
#include <cstdlib>

#include "view/images/ImageDecoder.h"

using namespace veltrisa::xharness;
using namespace std::chrono_literals;

namespace {

// Signal 0 delivers nothing and only asks whether the pid exists. A killed child that has not been
// reaped still holds its pid, so ESRCH shows that it was reaped too. Any other error, such as
// EPERM, counts as not gone.
bool processIsGone(pid_t pid) { return ::kill(pid, 0) == -1 && errno == ESRCH; }

// Resolves symbolic links, so the result can be compared with what "pwd -P" prints. A path that
// cannot be resolved comes back unchanged.
std::string physicalPath(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? resolved : path;
}

// ------------------------------------------------------------- XvfbServer ---

TEST(XvfbServerTest, ServersGetTheirOwnDisplaysAndEndWithTheirOwner) {
    // Kept outside the inner block because the checks after it run when both servers have been
    // destroyed.
    pid_t firstPid = 0, secondPid = 0;
    {
        XvfbServer first;
        XvfbServer second;
        firstPid = first.pid();
        secondPid = second.pid();
        EXPECT_NE(first.displayName(), second.displayName());
        // Connecting by name right after construction shows that a server already answers by then.
        // Each connection object ends with its round, before the servers do.
        for (const XvfbServer* server : {&first, &second}) {
            DisplayConnection display(server->displayName());
            EXPECT_EQ(display.screenWidth(), XvfbServer::screenWidth);
            EXPECT_EQ(display.screenHeight(), XvfbServer::screenHeight);
        }
    }
    EXPECT_TRUE(processIsGone(firstPid));
    EXPECT_TRUE(processIsGone(secondPid));
}

// ------------------------------------------------------------ GameProcess ---

struct ExitCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    std::string script;
    // Exit code first, then signal: {3, 0} is a normal exit with code 3, {0, SIGSEGV} a death by
    // signal.
    ExitStatus expected;
    // The whole log, standard output and standard error together, compared exactly and with its
    // final newline.
    std::string expectedLog;
    std::map<std::string, std::string> environment = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExitCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ExitCase& exitCase, std::ostream* out) { *out << exitCase.name; }

class GameProcessExitTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(GameProcessExitTest, ReportsHowTheProcessEndedAndWhatItWrote) {
    const ExitCase& exitCase = GetParam();
    // The display ":4242" needs no server behind it: the scripts print the variable at most and
    // never connect.
    GameProcess process(GameLaunch{"/bin/sh",
                                   VELTRISA_TEST_OUTPUT_DIR,
                                   ":4242",
                                   testOutputPath(".log"),
                                   {"-c", exitCase.script},
                                   exitCase.environment});
    // The limit only bounds a hang. The assertion below it has to be fatal, because the later
    // checks dereference the status.
    const std::optional<ExitStatus> status = process.waitForExit(10s);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, exitCase.expected.code) << status->describe();
    EXPECT_EQ(status->signal, exitCase.expected.signal) << status->describe();
    // Read after the exit, when the shell can write nothing more, so no polling is needed.
    EXPECT_EQ(process.log(), exitCase.expectedLog);
    EXPECT_FALSE(process.isRunning());
    // The system hands out a child's status once, so the second answer has to come from what the
    // process object kept. With the child already ended, a wait of 0 ms is enough.
    EXPECT_EQ(process.waitForExit(0ms)->describe(), status->describe()) << "asked a second time";
}

// The lambda at the end names each test after its case. In the signal case "$$" is the shell's own
// pid, so the launched process itself dies by the signal instead of returning a code for a dead
// child. In the last case the launch asks for DISPLAY ":1", yet the script must print "7 :4242".
INSTANTIATE_TEST_SUITE_P(Endings, GameProcessExitTest,
                         ::testing::Values(ExitCase{"CodeWithBothStreams",
                                                    "echo to-stdout; echo to-stderr >&2; exit 3",
                                                    {3, 0},
                                                    "to-stdout\nto-stderr\n"},
                                           ExitCase{"Signal", "kill -SEGV $$", {0, SIGSEGV}, ""},
                                           ExitCase{"WorkingDirectoryAndDisplay",
                                                    "pwd -P; echo \"$DISPLAY\"",
                                                    {0, 0},
                                                    physicalPath(VELTRISA_TEST_OUTPUT_DIR) + "\n:4242\n"},
                                           // Variables of the launch reach the program, but never move it off
                                           // the display it was started for.
                                           ExitCase{"EnvironmentOnTopAndDisplayKept",
                                                    "echo \"$VELTRISA_SEED $DISPLAY\"",
                                                    {0, 0},
                                                    "7 :4242\n",
                                                    {{"VELTRISA_SEED", "7"}, {"DISPLAY", ":1"}}}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

TEST(GameProcessTest, WaitTimesOutWhileRunningAndDestructionKillsAndReaps) {
    pid_t pid = 0;
    {
        // A sleep of 30 s far outlasts the 100 ms wait below, so that wait must come back empty
        // while the process is still running.
        GameProcess sleeper(GameLaunch{"/bin/sleep", "", ":4242", testOutputPath(".log"), {"30"}});
        pid = sleeper.pid();
        EXPECT_FALSE(sleeper.waitForExit(100ms).has_value());
        EXPECT_TRUE(sleeper.isRunning());
    }
    EXPECT_TRUE(processIsGone(pid));
}

TEST(GameProcessTest, LaunchFailuresNameWhatIsMissing) {
    const std::string log = testOutputPath(".log");
    // Each entry has one bad path, in turn the program, the working directory and the log file,
    // and the error text must contain that path.
    const struct {
        GameLaunch launch;
        std::string named;
    } failures[] = {
        {{"/no/such/game", "", ":4242", log, {}}, "/no/such/game"},
        {{"/bin/sh", "/no/such/directory", ":4242", log, {}}, "/no/such/directory"},
        {{"/bin/sh", "", ":4242", "/no/such/directory/game.log", {}}, "/no/such/directory/game.log"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.named);
        try {
            GameProcess process(failure.launch);
            // Reached only when the constructor did not throw. An exception of a type other than
            // std::runtime_error passes the handler and fails the test as well.
            ADD_FAILURE() << "started anyway";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(failure.named), std::string::npos) << error.what();
        }
    }
}

// ----------------------------------------------------------- WindowDriver ---

const Rgba echoBackground{40, 90, 160, 255};
// Both colours are compared exactly, alpha included, so they must stay equal to what the echo
// window paints.
const Rgba pointerMark{255, 255, 255, 255};

// Line ends are dropped and empty text gives no lines. A last line without its newline is returned
// too, so a log read while the program is writing can end in a partial line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Every test gets a session of its own, so the log it reads holds only the events of that test.
class EchoWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SessionOptions options;
        options.binary = VELTRISA_ECHO_WINDOW;
        options.workingDirectory = VELTRISA_TEST_OUTPUT_DIR;
        options.logPath = testOutputPath(".log");
        // The title is given twice, here to the session and below as the program's argument.
        // Change both together.
        options.windowTitle = "Input echo";
        options.arguments = {"Input echo"};
        session = std::make_unique<GameSession>(options);
    }

    // Rereads the whole log about every 10 ms until one line equals the wanted one, so "moved 100
    // 5" does not pass for "moved 100 50". The log is looked at once even with a timeout of zero.
    // A line logged before the call counts too, so wait only for lines that an earlier step cannot
    // have produced.
    bool waitForLogLine(const std::string& line, Milliseconds timeout = 10s) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        do {
            for (const auto& logged : linesOf(session->process().log())) {
                if (logged == line) return true;
            }
            std::this_thread::sleep_for(10ms);
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

    std::unique_ptr<GameSession> session;
};

TEST_F(EchoWindowTest, FindsItsWindowByWholeTitleOnly) {
    WindowDriver& window = session->window();
    EXPECT_EQ(window.title(), "Input echo");
    const WindowGeometry where = window.geometry();
    EXPECT_EQ(where.width, 800);
    EXPECT_EQ(where.height, 480);
    EXPECT_TRUE(window.isViewable());

    // "Input" is only the beginning of the title and must not match. The short timeout keeps this
    // expected miss from slowing the test.
    EXPECT_FALSE(session->display().findWindowByTitle("Input", 200ms).has_value());
    // The window is already known to exist, so a single look without waiting must find it.
    const std::optional<WindowDriver> again = session->display().findWindowByTitle("Input echo", 0ms);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->id(), window.id());
}

TEST_F(EchoWindowTest, PointerReachesWindowPointsAndAnyScreenPoint) {
    WindowDriver& window = session->window();
    DisplayConnection& display = session->display();
    const WindowGeometry where = window.geometry();

    // Points are relative to the window. The log shows what the program received, and the root
    // position shows where the server put the pointer, which is further along by the window's
    // origin.
    window.movePointer(100, 50);
    EXPECT_TRUE(waitForLogLine("moved 100 50"));
    EXPECT_EQ(display.pointerOnRoot().x, where.x + 100);
    EXPECT_EQ(display.pointerOnRoot().y, where.y + 50);

    // The echo window paints a 9x9 square centred on the pointer: the grab
    // must show it there, the right way up and in the right colours.
    const auto markShown = [](const RgbaImage& f) { return f.at(100, 50) == pointerMark; };
    // The program may log the motion before it has painted it, so frames are polled until the
    // centre of the mark shows. A single grab could still hold the old picture.
    const auto frame = waitForFrame(window, markShown, 10s);
    ASSERT_TRUE(frame.has_value());
    // Nine pixels centred on (100, 50) span x 96 to 104 and y 46 to 54. Two opposite corners must
    // be marked, while x 105 and y 45 lie one pixel outside and must show the background.
    EXPECT_EQ(frame->at(96, 46), pointerMark);
    EXPECT_EQ(frame->at(104, 54), pointerMark);
    EXPECT_EQ(frame->at(105, 50), echoBackground);
    EXPECT_EQ(frame->at(100, 45), echoBackground);
    EXPECT_EQ(window.pixel(104, 54), pointerMark);
    // In a window of 800 by 480 this is the last valid pixel. Column 800 is the first one outside
    // and must throw.
    EXPECT_EQ(window.pixel(799, 479), echoBackground);
    EXPECT_THROW(window.pixel(800, 0), std::out_of_range);

    // Taking away the window's origin turns a root position into a window point, so this aims at
    // the screen's top left corner. Negative window coordinates are valid as long as the point is
    // on the screen.
    window.movePointer(-where.x, -where.y);
    EXPECT_EQ(display.pointerOnRoot().x, 0);
    EXPECT_EQ(display.pointerOnRoot().y, 0);
    window.movePointer(XvfbServer::screenWidth - 1 - where.x, XvfbServer::screenHeight - 1 - where.y);
    EXPECT_EQ(display.pointerOnRoot().x, XvfbServer::screenWidth - 1);
    EXPECT_EQ(display.pointerOnRoot().y, XvfbServer::screenHeight - 1);
    // One pixel too far: this asks for root x -1, and the next line for root y equal to the screen
    // height.
    EXPECT_THROW(window.movePointer(-where.x - 1, 0), std::out_of_range);
    EXPECT_THROW(window.movePointer(0, XvfbServer::screenHeight - where.y), std::out_of_range);
}

TEST_F(EchoWindowTest, ClicksKeysAndCloseRequestArriveInOrder) {
    WindowDriver& window = session->window();
    // Key events go to the window that has the focus, so this comes before the first key press.
    window.focus();
    window.movePointer(200, 100);
    window.click(50ms);
    window.movePointer(300, 120);
    window.instantClick();
    window.pressKey("F5");
    window.pressKey("F5", {Modifier::Shift, Modifier::Control});
    window.pressKey("F5", {Modifier::Alt});
    EXPECT_THROW(window.pressKey("NoSuchKey"), std::invalid_argument);
    // Sent last, so the program has to work through all the earlier input before it ends. The log
    // is then complete once the wait below returns.
    window.requestClose();

    const std::optional<ExitStatus> status = session->process().waitForExit(10s);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();

    // Motion and the modifier keys' own presses are left out.
    std::vector<std::string> seen;
    for (const auto& line : linesOf(session->process().log())) {
        // rfind with position 0 tests only the start of the line. The space in "key F5" leaves the
        // "key-up F5" lines out.
        if (line.rfind("left-", 0) == 0 || line.rfind("key F5", 0) == 0 || line == "closed") {
            seen.push_back(line);
        }
    }
    // The whole sequence is compared, so a missing, doubled or swapped event fails. The zeros in
    // the Alt line also show that Shift and Control were released after the press before it.
    const std::vector<std::string> expected = {
        "left-down 200 100",
        "left-up 200 100",
        "left-down 300 120",
        "left-up 300 120",
        "key F5 shift=0 control=0 alt=0",
        "key F5 shift=1 control=1 alt=0",
        "key F5 shift=0 control=0 alt=1",
        "closed",
    };
    EXPECT_EQ(seen, expected);
}

// What the desktop backend makes of real keys on X, on the SFML this build
// uses: every key the game reads by its name, and the keypad's 8, 2, 4 and 6
// and Enter as the arrows and Enter whether NumLock is off or on. Each
// press comes with its release.
TEST_F(EchoWindowTest, KeysArriveAsTheGameNamesThemWithNumLockOffAndOn) {
    WindowDriver& window = session->window();
    window.focus();
    struct Typed {
        const char* keysym;
        // The name the echo window logs, which is "other" for a key that has no name there.
        const char* name;
    };
    const Typed numLockOff[] = {
        {"Up", "Up"},         {"Down", "Down"},
        {"Left", "Left"},     {"Right", "Right"},
        {"KP_Up", "Up"},      {"KP_Down", "Down"},
        {"KP_Left", "Left"},  {"KP_Right", "Right"},
        {"Return", "Enter"},  {"KP_Enter", "Enter"},
        {"space", "Space"},   {"Escape", "Escape"},
        {"1", "1"},           {"2", "2"},
        {"3", "3"},           {"4", "4"},
        {"5", "5"},           {"6", "other"},
        {"n", "N"},           {"F5", "F5"},
        {"KP_Home", "other"}, {"KP_Begin", "other"},
        {"m", "other"},
    };
    // The same keypad keys as above, which give digit keysyms once NumLock is on: KP_Up and KP_8
    // are one key, and so are KP_Begin and KP_5.
    const Typed numLockOn[] = {
        {"KP_8", "Up"}, {"KP_2", "Down"}, {"KP_4", "Left"}, {"KP_6", "Right"}, {"KP_Enter", "Enter"}, {"KP_5", "other"},
    };
    std::vector<std::string> expected;
    // Sends a key and records the lines it must cause in one step, so input and expectation cannot
    // drift apart. KP_8 adds "key Up shift=0 control=0 alt=0" and then "key-up Up".
    const auto type = [&](const Typed& key) {
        window.pressKey(key.keysym);
        expected.push_back(std::string("key ") + key.name + " shift=0 control=0 alt=0");
        expected.push_back(std::string("key-up ") + key.name);
    };
    // The first table holds only while NumLock is off, so a server in the other state must stop
    // the test here.
    ASSERT_FALSE(window.numLockOn()) << "the server started with NumLock on";
    for (const Typed& key : numLockOff) type(key);
    // NumLock is a key press like the others and is logged as well, so it goes through the same
    // helper.
    type({"Num_Lock", "other"});
    ASSERT_TRUE(window.numLockOn());
    for (const Typed& key : numLockOn) type(key);
    window.requestClose();

    const std::optional<ExitStatus> status = session->process().waitForExit(10s);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
    std::vector<std::string> seen;
    for (const auto& line : linesOf(session->process().log())) {
        // "key" without a space takes in both the presses and the "key-up" lines.
        if (line.rfind("key", 0) == 0) seen.push_back(line);
    }
    EXPECT_EQ(seen, expected);
}

// A held key repeats at the server's own rate: presses one after another,
// and one release when the key comes up, never one between the repeats.
TEST_F(EchoWindowTest, AHeldKeyRepeatsAsPressesWithOneReleaseAtTheEnd) {
    WindowDriver& window = session->window();
    window.focus();
    // Counts afresh from the whole log on each call. The space after the name keeps out longer
    // names that begin with it.
    const auto presses = [this] {
        int count = 0;
        for (const auto& line : linesOf(session->process().log())) {
            if (line.rfind("key Right ", 0) == 0) ++count;
        }
        return count;
    };
    window.holdKey("Right");
    // Three presses are the first one and at least two repeats. The loop ends as soon as they are
    // logged, or after 10 s.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (presses() < 3 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(20ms);
    // Comes before the assertions, because a fatal one would leave the test with the key still
    // down.
    window.releaseKey("Right");
    ASSERT_GE(presses(), 3) << "a key held for 10 s did not repeat";
    // The release reaches the log some time after it is sent, so the final log may be read only
    // after this wait.
    ASSERT_TRUE(waitForLogLine("key-up Right"));

    std::vector<std::string> keyLines;
    for (const auto& line : linesOf(session->process().log())) {
        if (line.rfind("key", 0) == 0) keyLines.push_back(line);
    }
    ASSERT_FALSE(keyLines.empty());
    EXPECT_EQ(keyLines.back(), "key-up Right");
    // With the last release taken off, only presses may remain. A release between two repeats
    // would fail the comparison below.
    keyLines.pop_back();
    for (const auto& line : keyLines) EXPECT_EQ(line, "key Right shift=0 control=0 alt=0");
}

// ----------------------------------------------------------------- images ---

TEST(CompareImagesTest, CountsAndLocatesDifferingPixels) {
    const RgbaImage base(6, 4, Rgba{10, 20, 30, 255});
    EXPECT_TRUE(compareImages(base, base).identical());

    RgbaImage changed = base;
    changed.set(1, 2, Rgba{0, 0, 0, 255});
    changed.set(4, 1, Rgba{10, 20, 30, 0});  // alpha alone counts too
    const ImageDifference difference = compareImages(base, changed);
    EXPECT_EQ(difference.differingPixels, 2u);
    ASSERT_TRUE(difference.first.has_value());
    EXPECT_EQ(difference.first->x, 4);  // row order: (4, 1) comes before (1, 2)
    EXPECT_EQ(difference.first->y, 1);
    ASSERT_TRUE(difference.bounds.has_value());
    // The changes at (1, 2) and (4, 1) span columns 1 to 4 and rows 1 to 2, so the box is 4 wide
    // and 2 high.
    EXPECT_EQ(difference.bounds->left, 1);
    EXPECT_EQ(difference.bounds->top, 1);
    EXPECT_EQ(difference.bounds->width, 4);
    EXPECT_EQ(difference.bounds->height, 2);

    RgbaImage nearly = base;
    // Red differs by 13 - 10 = 3. The tolerance is inclusive: 3 accepts the pixel and 2 counts it.
    nearly.set(5, 3, Rgba{13, 20, 30, 255});
    EXPECT_TRUE(compareImages(base, nearly, 3).identical());
    EXPECT_EQ(compareImages(base, nearly, 2).differingPixels, 1u);
}

TEST(CompareImagesTest, RejectsImagesOfDifferentSizes) {
    // Both images hold 24 pixels, so comparing the buffer lengths alone would not tell them apart.
    EXPECT_THROW(compareImages(RgbaImage(6, 4), RgbaImage(4, 6)), std::invalid_argument);
}

TEST(SavePngTest, WritesThePixelsItWasGivenAndReportsUnwritablePaths) {
    // Width and height differ and the changed pixels are nearly pure red and blue, so swapped axes
    // or channels would show. The alpha of 128 checks that partial transparency survives.
    RgbaImage image(3, 2, Rgba{1, 2, 3, 255});
    image.set(2, 0, Rgba{250, 0, 0, 255});
    image.set(0, 1, Rgba{0, 0, 250, 128});
    const std::string path = testOutputPath(".png");
    savePng(image, path);

    // Read back by the game's decoder, not the harness's own reader: it also
    // checks every chunk's CRC.
    std::ifstream file(path, std::ios::binary);
    // Stream buffer iterators pass on every byte. Formatted stream iterators would skip those that
    // look like white space.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // This is the game's own image type, with unsigned sizes. The unqualified RgbaImage is the
    // harness's.
    veltrisa::RgbaImage loaded;
    std::string why;
    ASSERT_TRUE(veltrisa::decodeImage(bytes.data(), bytes.size(), loaded, why)) << why;
    ASSERT_EQ(loaded.width, 3u);
    ASSERT_EQ(loaded.height, 2u);
    EXPECT_EQ(loaded.pixels, image.pixels);

    EXPECT_THROW(savePng(image, "/no/such/directory/shot.png"), std::runtime_error);
}

TEST(LoadPngTest, ReadsBackWhatWasSavedAndReportsUnreadablePaths) {
    RgbaImage image(2, 3, Rgba{40, 50, 60, 255});
    image.set(1, 2, Rgba{255, 0, 9, 70});
    const std::string path = testOutputPath(".png");
    savePng(image, path);

    // Unlike the test above, this goes through the harness's own reader, with a picture that has
    // an alpha channel.
    const RgbaImage loaded = loadPng(path);
    EXPECT_EQ(loaded.width, 2);
    EXPECT_EQ(loaded.height, 3);
    EXPECT_EQ(loaded.pixels, image.pixels);

    EXPECT_THROW(loadPng("/no/such/directory/shot.png"), std::runtime_error);
}

TEST(LoadPngTest, ReadsAPictureWithoutAlphaAsOpaque) {
    // The title screen, which the window tests compare the game's first
    // frame with, is stored as RGB.
    const RgbaImage title = loadPng(SourceImagesFolder + "/veltrisa.png");
    ASSERT_EQ(title.width, 800);
    ASSERT_EQ(title.height, 480);
    // Alpha is the fourth byte of each pixel, so the index starts at 3 and moves by 4: index 7
    // belongs to pixel 1. The check is fatal so that a wrong picture reports one failure and not
    // up to 384000.
    for (std::size_t alpha = 3; alpha < title.pixels.size(); alpha += 4) {
        ASSERT_EQ(title.pixels[alpha], 255) << "pixel " << alpha / 4;
    }
}

}  // namespace
