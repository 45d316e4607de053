#pragma once

namespace veltrisa {

// Keeps the game at its frames per second of wall time, whatever rate the
// platform calls the frame loop at: each call, at the time it is made, says
// how many game frames to run now. A screen faster than the game's rate
// gets calls that run none (nothing is drawn, the last frame stays shown);
// a slower one, or a short stall, gets calls that run two; a long gap (a
// hidden tab, a machine asleep) never runs a burst, the game just goes on.
//
// At the game's own rate every call runs exactly one frame, however the
// call's times jitter: a call that comes one frame after the last runs one,
// and the frames run are let drift from the clock by up to a whole frame
// before a call runs one more or one fewer. (Rounding the clock's frames
// alone would sit on the boundary of a frame at exactly the game's rate,
// and jitter would then drop and double frames in turn.) Over any stretch
// without a stall the frames run are the seconds times the rate, within one.
class FramePacer {
public:
    // The most frames one call runs: the catch-up after a stall, and the
    // rate kept on a screen down to half the game's.
    static constexpr int MostFramesPerCall = 2;

    // `framesPerSecond` 0 runs one frame at every call, as fast as the
    // platform calls (the benchmarks).
    explicit FramePacer(unsigned framesPerSecond);

    // The frames to run at `seconds` on a clock that never goes back
    // (whatever its zero). The first call runs one.
    int framesDue(double seconds);

    // When the next frame falls due on that clock, for a loop that sleeps
    // between frames; the time of the last call when unpaced.
    double nextFrameAt() const;

private:
    double framesPerSecond_;
    bool started_ = false;
    double lastCall_ = 0.0;
    // Frames the clock has counted beyond those run (negative: run ahead of
    // it); kept within one frame either way.
    double lag_ = 0.0;
};

}  // namespace veltrisa
