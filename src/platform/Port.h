#pragma once

#include "Canvas.h"
#include "ScreenText.h"
#include "WindowEvent.h"
#include "WindowSettings.h"

namespace veltrisa {

class CrownClock;
struct RgbaImage;

// The desktop's (or the page's) size in pixels.
struct DisplaySize {
    unsigned width = 0;
    unsigned height = 0;
};

// What the game hands the platform to run: the platform feeds it the
// window's events as they come, in game pixels (0..799, 0..479 whatever the
// window's scale), and asks for one frame at a time, which the frame draws
// on the canvas; the platform then presents it.
class FrameClient {
public:
    virtual ~FrameClient() = default;
    virtual void take(const WindowEvent& event) = 0;
    // Runs and draws one frame; false when the game is over.
    virtual bool runAndDrawFrame(Canvas& canvas) = 0;
    // What the last frame showed, as words, for a platform that hands it to
    // a screen reader; none from a client that keeps no such text.
    virtual const ScreenText* screenText() const { return nullptr; }

protected:
    FrameClient() = default;
    FrameClient(const FrameClient&) = default;
    FrameClient& operator=(const FrameClient&) = default;
};

// Everything the game asks of the platform it runs on: a window with its
// events, textures from plain pixels, one textured triangle list draw, the
// frame presented at the window's scale, a clock, and the frame loop. One
// backend folder implements it for each platform; nothing above it knows
// which.
class Port {
public:
    virtual ~Port() = default;

    // The size of the desktop the window will open on.
    virtual DisplaySize displaySize() = 0;

    // The whole-number scale the desktop asks programs to draw at (2 on a
    // screen set to 200 %), at least 1: the window's scale when the player
    // names none.
    virtual int preferredScale() = 0;

    // Opens the window: `settings` at `scale` times its size, showing the
    // game's picture enlarged by whole pixels. False when it cannot.
    virtual bool openWindow(const WindowSettings& settings, int scale) = 0;
    virtual void setIcon(const RgbaImage& icon) = 0;

    // The canvas frames are drawn on; its textures are made once the window
    // is open.
    virtual Canvas& canvas() = 0;

    // Seconds since the port was made, never going back.
    virtual const CrownClock& clock() const = 0;

    // Runs frames until the client says the game is over or the window is
    // closed: the desktop from a blocking loop, a browser from its animation
    // callback (returning at once and going on from there).
    //
    // The pace is the port's: the window settings' frameRateLimit frames per
    // second of wall time (60), whatever rate the platform's own loop or
    // screen goes at, kept by FramePacer alike on every backend. A pass of
    // the platform's loop runs the frames due then: on a screen faster than
    // the game's rate some run none, and draw and present nothing (the
    // window keeps the last frame shown); on a slower screen, or after a
    // short stall, one may run two; a long gap (a hidden tab) never runs a
    // burst of them. At the game's own rate every pass runs exactly one.
    virtual void run(FrameClient& client) = 0;

protected:
    Port() = default;
    Port(const Port&) = default;
    Port& operator=(const Port&) = default;
};

}  // namespace veltrisa
