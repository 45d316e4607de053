// A small harness that lets GoogleTest tests play the real game: it starts a
// private Xvfb server, runs the game binary on it, finds the game's window and
// drives it through XTest as a player would (pointer, left button, keys, the
// window manager's close request), and reads the window's pixels back.
//
// Xlib is kept out of this header on purpose: its macros (None, Bool, Status,
// True, ...) clash with GoogleTest and SFML in the test files.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace veltrisa::xharness {

using Milliseconds = std::chrono::milliseconds;

// ---------------------------------------------------------------- pixels ---

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(Rgba lhs, Rgba rhs) {
        return lhs.r == rhs.r && lhs.g == rhs.g && lhs.b == rhs.b && lhs.a == rhs.a;
    }
    friend bool operator!=(Rgba lhs, Rgba rhs) { return !(lhs == rhs); }
};
std::ostream& operator<<(std::ostream& out, Rgba colour);

struct PixelPoint {
    int x = 0;
    int y = 0;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A plain 8-bit RGBA picture, rows top to bottom, 4 bytes per pixel.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    RgbaImage() = default;
    RgbaImage(int width, int height, Rgba fill = {});

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgba at(int x, int y) const;  // throws std::out_of_range outside the image
    void set(int x, int y, Rgba colour);
};

struct ImageDifference {
    std::size_t differingPixels = 0;
    std::optional<PixelPoint> first;  // first differing pixel in row order
    std::optional<PixelRect> bounds;  // smallest rectangle holding all of them

    bool identical() const { return differingPixels == 0; }
};

// Pixels differ when any channel differs by more than channelTolerance.
// Throws std::invalid_argument when the sizes differ.
ImageDifference compareImages(const RgbaImage& expected, const RgbaImage& actual, int channelTolerance = 0);

// Throws std::runtime_error when the file cannot be written.
void savePng(const RgbaImage& image, const std::string& path);

// A PNG picture of any colour type, as RGBA; a picture without alpha reads
// as opaque. Throws std::runtime_error when it cannot be read.
RgbaImage loadPng(const std::string& path);

// --------------------------------------------------------------- processes ---

struct ExitStatus {
    int code = 0;    // the exit code, when the process exited by itself
    int signal = 0;  // the signal that killed it, or 0

    bool exitedWith(int expectedCode) const { return signal == 0 && code == expectedCode; }
    std::string describe() const;  // "exited with code 0", "killed by signal 11 (...)"
};

class ChildProcess;  // fork/exec/reap, shared by the two classes below

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// A private X server: Xvfb on the first free display number, one 24-bit
// screen (1024x768 unless asked otherwise), no TCP. The root is painted
// rootBackground, a colour the game never shows, so a window that has not
// drawn yet can be told from one that has.
class XvfbServer {
public:
    static constexpr int screenWidth = 1024;
    static constexpr int screenHeight = 768;
    static constexpr Rgba rootBackground{255, 0, 255, 255};

    // Throws std::runtime_error (with Xvfb's own output) when the server does
    // not come up within startTimeout.
    // `resources`, when given, become the root window's X resources
    // (RESOURCE_MANAGER), as xrdb sets them in a desktop session.
    // `serverArguments` go to Xvfb after its own: {"-extension", "GLX"}
    // makes a display without OpenGL.
    explicit XvfbServer(Milliseconds startTimeout = std::chrono::seconds(15),
                        ScreenSize screen = {screenWidth, screenHeight}, const std::string& resources = "",
                        const std::vector<std::string>& serverArguments = {});
    ~XvfbServer();  // terminates and reaps the server
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& displayName() const { return displayName_; }  // ":N"
    pid_t pid() const;

private:
    std::string logPath_;
    std::unique_ptr<ChildProcess> process_;
    std::string displayName_;
};

struct GameLaunch {
    std::string binary;
    std::string workingDirectory;
    std::string displayName;  // DISPLAY for the child
    std::string logPath;      // receives stdout and stderr; truncated at launch
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment = {};  // set on top of ours; DISPLAY wins
};

// The game (or any program) running on a display. Throws std::runtime_error
// when it cannot be started, e.g. a missing binary or working directory.
class GameProcess {
public:
    explicit GameProcess(const GameLaunch& launch);
    ~GameProcess();  // kills and reaps the process if it still runs
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The exit status once the process has ended, nullopt if it still runs
    // after timeout. Can be asked again after it has ended.
    std::optional<ExitStatus> waitForExit(Milliseconds timeout);
    bool isRunning();
    std::string log() const;  // everything written to stdout/stderr so far
    pid_t pid() const;

private:
    std::string logPath_;
    std::unique_ptr<ChildProcess> process_;
};

// ----------------------------------------------------------------- display ---

using WindowId = unsigned long;

struct WindowGeometry {
    int x = 0;  // top-left corner, relative to the root window
    int y = 0;
    int width = 0;
    int height = 0;
};

enum class Modifier { Shift, Control, Alt };

// What a window asks of the window manager, as X holds it: the size range of
// WM_NORMAL_HINTS and the Motif hints (which functions and decorations the
// frame around it offers), each when the window set it.
struct WindowManagerHints {
    std::optional<PixelPoint> minimumSize;
    std::optional<PixelPoint> maximumSize;
    std::optional<unsigned long> motifFunctions;    // MWM_FUNC_* bits
    std::optional<unsigned long> motifDecorations;  // MWM_DECOR_* bits
};

namespace motif {
constexpr unsigned long FunctionResize = 1UL << 1;
constexpr unsigned long FunctionMove = 1UL << 2;
constexpr unsigned long FunctionMaximize = 1UL << 4;
constexpr unsigned long FunctionClose = 1UL << 5;
constexpr unsigned long DecorationResizeHandles = 1UL << 2;
constexpr unsigned long DecorationTitle = 1UL << 3;
constexpr unsigned long DecorationMaximize = 1UL << 6;
}  // namespace motif

// The OpenGL frame buffer of the window's visual, as GLX describes it.
struct GlVisualConfig {
    bool supportsGl = false;
    bool doubleBuffered = false;
    int colourBits = 0;  // red, green and blue together
    int depthBits = 0;
    int stencilBits = 0;
    int samples = 0;
};

class DisplayConnection;

// One top-level window, driven as a player would. Every injected input is
// flushed and synced before the call returns. Valid while its DisplayConnection
// lives. Coordinates are window-relative unless said otherwise.
class WindowDriver {
public:
    WindowDriver(DisplayConnection& display, WindowId window);

    WindowId id() const { return window_; }
    std::string title() const;  // _NET_WM_NAME, else WM_NAME
    WindowGeometry geometry() const;
    WindowManagerHints managerHints() const;
    // Throws std::runtime_error when the display has no GLX.
    GlVisualConfig glVisual() const;
    bool isViewable() const;

    // Waits until the window is mapped and shows anything but the root
    // background, i.e. the program has presented a frame.
    bool waitUntilDrawn(Milliseconds timeout) const;

    // No window manager gives focus under Xvfb; without it keys reach the
    // window only while the pointer is over it. Call before pressKey.
    void focus();

    // The point may lie outside the window (negative too) but must lie on the
    // screen; throws std::out_of_range otherwise.
    void movePointer(int x, int y);
    void pressButton();    // left button
    void releaseButton();  // left button
    void click(Milliseconds hold = Milliseconds(0));
    void instantClick();  // press and release in one flush, nothing between

    // keyName is an X keysym name ("F5", "Escape", "a"); the modifiers are
    // held around it. Throws std::invalid_argument for an unknown name.
    void pressKey(const std::string& keyName, const std::vector<Modifier>& modifiers = {});
    // A key held down until released, as a player holds an arrow; the
    // server repeats it meanwhile at its own rate, as a desktop does.
    void holdKey(const std::string& keyName);
    void releaseKey(const std::string& keyName);
    // Whether the keyboard's NumLock is on; pressKey("Num_Lock") turns it.
    bool numLockOn() const;

    // What a window manager sends for the close button: WM_PROTOCOLS with
    // WM_DELETE_WINDOW.
    void requestClose();

    RgbaImage grab() const;  // throws std::runtime_error if it is not viewable
    Rgba pixel(int x, int y) const;

private:
    DisplayConnection* display_;
    WindowId window_;
};

class DisplayConnection {
public:
    // Throws std::runtime_error when the display cannot be opened or lacks XTest.
    explicit DisplayConnection(const std::string& displayName);
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    // The first top-level window whose _NET_WM_NAME or WM_NAME is title.
    std::optional<WindowDriver> findWindowByTitle(const std::string& title, Milliseconds timeout);

    PixelPoint pointerOnRoot() const;
    int screenWidth() const;
    int screenHeight() const;

private:
    friend class WindowDriver;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// ----------------------------------------------------------------- session ---

struct SessionOptions {
    std::string binary;
    std::string workingDirectory;
    std::string logPath;
    std::string windowTitle = "Veltrisa";
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment = {};    // set on top of ours
    Milliseconds windowTimeout = std::chrono::seconds(20);  // software GL starts slowly
    ScreenSize screen = {XvfbServer::screenWidth, XvfbServer::screenHeight};
    std::string xResources;  // the desktop's X resources, e.g. "Xft.dpi:\t192\n"
};

// A program on its own Xvfb with its window found and drawn: what nearly every
// window test starts with. Members are torn down in reverse order, so the
// program is killed before its server.
class GameSession {
public:
    // Throws std::runtime_error, quoting the program's output, when the
    // window does not appear or draw within windowTimeout.
    explicit GameSession(const SessionOptions& options);

    XvfbServer& server() { return server_; }
    GameProcess& process() { return process_; }
    DisplayConnection& display() { return display_; }
    WindowDriver& window() { return window_; }

private:
    XvfbServer server_;
    GameProcess process_;
    DisplayConnection display_;
    WindowDriver window_;
};

// Grabs the window about every pollInterval until condition holds for a frame;
// returns that frame, or nullopt after timeout.
std::optional<RgbaImage> waitForFrame(const WindowDriver& window,
                                      const std::function<bool(const RgbaImage&)>& condition, Milliseconds timeout,
                                      Milliseconds pollInterval = Milliseconds(30));

}  // namespace veltrisa::xharness
