// What the robustness tests do to a running game again and again: leave the
// title, prove the window still draws new frames, and close it expecting a
// clean exit. Everything waits frame by frame with generous deadlines, since
// the game may run under AddressSanitizer on software OpenGL on a busy
// two-core machine.
#pragma once

#include "XHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace veltrisa::xharness {

// Room for a sanitized game on a loaded machine; a healthy one takes a
// fraction of this.
constexpr Milliseconds FrameTimeout = std::chrono::seconds(30);
constexpr Milliseconds CloseTimeout = std::chrono::seconds(30);

constexpr PixelPoint WindowMiddle{400, 240};

inline bool differs(const RgbaImage& a, const RgbaImage& b) { return !compareImages(a, b).identical(); }

// Waits for a frame unlike `before`; true when one came.
inline bool waitForChange(const WindowDriver& window, const RgbaImage& before, Milliseconds timeout = FrameTimeout) {
    const auto changed = [&](const RgbaImage& frame) { return differs(before, frame); };
    return waitForFrame(window, changed, timeout).has_value();
}

// The game reads the left button's level once a frame, so a second press
// counts only once a frame has seen the button up after the first: a
// release and a press sent between two frames read as the button held. A
// crowned creature's crown bobs for good, so the picture keeps changing as
// frames run; two changes after the release was sent mean that a whole
// frame ran after it.
inline bool framesRanAfterRelease(const WindowDriver& window) {
    for (int change = 0; change < 2; ++change) {
        if (!waitForChange(window, window.grab())) return false;
    }
    return true;
}

// F5 makes a new world everywhere but on the title, and the new board rises
// in over the next frames: a window whose picture then changes is one whose
// game loop still runs and still reads its input.
inline bool newWorldRedraws(WindowDriver& window, const std::vector<Modifier>& modifiers = {}) {
    window.movePointer(WindowMiddle.x, WindowMiddle.y);
    window.focus();
    const RgbaImage before = window.grab();
    window.pressKey("F5", modifiers);
    return waitForChange(window, before);
}

// Waits until the picture holds still, e.g. a board that has risen into
// place with no crown bobbing on it: two grabs some frames apart alike.
inline bool pictureSettles(const WindowDriver& window, Milliseconds timeout = FrameTimeout) {
    RgbaImage last = window.grab();
    const auto unchanged = [&last](const RgbaImage& frame) {
        const bool same = !differs(last, frame);
        last = frame;
        return same;
    };
    return waitForFrame(window, unchanged, timeout, Milliseconds(150)).has_value();
}

// Clicks the title away (a click anywhere in the window leaves it) and waits
// for the frames to show something else. Whatever the title picture is, even
// none at all, the board behind it rises in from the start, so the picture
// changes either way.
inline bool leaveTitle(WindowDriver& window) {
    window.movePointer(WindowMiddle.x, WindowMiddle.y);
    const RgbaImage before = window.grab();
    window.click(Milliseconds(60));
    return waitForChange(window, before);
}

// The window manager's close request, then a clean exit with code 0.
inline void expectCleanExitOnClose(GameSession& session) {
    ASSERT_TRUE(session.process().isRunning())
        << "the game died before the close request: " << session.process().waitForExit(Milliseconds(0))->describe();
    session.window().requestClose();
    const std::optional<ExitStatus> status = session.process().waitForExit(CloseTimeout);
    ASSERT_TRUE(status.has_value()) << "still running " << CloseTimeout.count() << " ms after the close request";
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
}

}  // namespace veltrisa::xharness
