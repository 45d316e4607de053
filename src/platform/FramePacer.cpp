#include "platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace veltrisa {

namespace {

// How near a whole number of frames the time since the last call must be
// to count as that many: wider than the jitter of a screen's timestamps (a
// millisecond or two at 60 per second), well short of half a frame.
constexpr double WholeFrameTolerance = 0.25;

}  // namespace

FramePacer::FramePacer(unsigned framesPerSecond) : framesPerSecond_(static_cast<double>(framesPerSecond)) {}

int FramePacer::framesDue(double seconds) {
    if (!started_ || framesPerSecond_ <= 0.0) {
        started_ = true;
        lastCall_ = seconds;
        return 1;
    }
    // A clock gone back (or not a number) counts as no time at all.
    const double frames = seconds > lastCall_ ? (seconds - lastCall_) * framesPerSecond_ : 0.0;
    lastCall_ = std::max(lastCall_, seconds);
    const double owed = lag_ + frames;

    const double whole = std::floor(frames + 0.5);
    double run = whole >= 1.0 && std::fabs(frames - whole) <= WholeFrameTolerance ? whole : std::floor(owed + 0.5);
    // Never more than a frame off the clock either way...
    run = std::clamp(run, std::ceil(owed - 1.0), std::floor(owed + 1.0));
    // ...except after a stall, whose frames are mostly let go.
    run = std::clamp(run, 0.0, static_cast<double>(MostFramesPerCall));
    lag_ = owed - run;
    if (lag_ > 1.0) {
        lag_ = 0.0;
    }
    return static_cast<int>(run);
}

double FramePacer::nextFrameAt() const {
    return framesPerSecond_ > 0.0 ? lastCall_ + (1.0 - lag_) / framesPerSecond_ : lastCall_;
}

}  // namespace veltrisa
