// The game runs 60 frames per second of wall time whatever rate the
// platform calls its loop at: streams of call times as screens of every
// rate, jittery timestamps, a stall and a hidden tab's gap produce them,
// and each call's frames must add up to the clock's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

#include "platform/FramePacer.h"
#include "platform/WindowSettings.h"

namespace veltrisa {
namespace {

constexpr unsigned Rate = GameWindowSettings.frameRateLimit;

// A stream of call times: a screen's refresh rate, each time off by up to
// `jitterMs` either way (and rounded to whole milliseconds, as some
// browsers give them), and maybe one gap with no calls at all.
struct Stream {
    const char* name;
    double hz;
    double jitterMs;
    bool wholeMilliseconds;
    double gapAt;  // seconds after the first call; 0 for none
    double gapSeconds;
    // What every call but the first and the one after the gap runs.
    int fewestPerCall;
    int mostPerCall;
};

std::ostream& operator<<(std::ostream& out, const Stream& s) { return out << s.name; }

const Stream Streams[] = {
    {"60 Hz exactly", 60.0, 0.0, false, 0.0, 0.0, 1, 1},
    {"60 Hz with 2 ms of jitter", 60.0, 2.0, false, 0.0, 0.0, 1, 1},
    {"60 Hz in whole milliseconds", 60.0, 0.0, true, 0.0, 0.0, 1, 1},
    {"60 Hz with jitter, in whole milliseconds", 60.0, 1.5, true, 0.0, 0.0, 1, 1},
    // A screen a little off 60 drifts across a frame's boundary now and
    // then: one frame more or fewer, never a run of drops and doubles.
    {"59.94 Hz with jitter", 59.94, 2.0, false, 0.0, 0.0, 1, 2},
    {"60.2 Hz with jitter", 60.2, 2.0, false, 0.0, 0.0, 0, 1},
    {"75 Hz", 75.0, 1.0, false, 0.0, 0.0, 0, 1},
    {"90 Hz", 90.0, 1.0, false, 0.0, 0.0, 0, 1},
    {"120 Hz", 120.0, 1.0, false, 0.0, 0.0, 0, 1},
    {"144 Hz", 144.0, 0.5, false, 0.0, 0.0, 0, 1},
    {"240 Hz", 240.0, 0.3, false, 0.0, 0.0, 0, 1},
    {"244 Hz, a browser with its frame-rate limit off", 244.0, 0.5, true, 0.0, 0.0, 0, 1},
    {"50 Hz", 50.0, 1.0, false, 0.0, 0.0, 1, 2},
    {"30 Hz", 30.0, 2.0, false, 0.0, 0.0, 2, 2},
    {"a stall of a tenth of a second at 60 Hz", 60.0, 1.0, false, 3.0, 0.1, 1, 1},
    {"a hidden tab's half minute at 60 Hz", 60.0, 1.0, false, 3.0, 30.0, 1, 1},
    {"a hidden tab's half minute at 144 Hz", 144.0, 0.5, false, 3.0, 30.0, 0, 1},
};

// Ten seconds of call times, starting a day into a clock's count.
std::vector<double> callTimes(const Stream& stream) {
    std::mt19937 random(2024);
    const double start = 86400.0;
    std::vector<double> times;
    const int calls = static_cast<int>(10.0 * stream.hz);
    for (int call = 0; call < calls; ++call) {
        const double offMs = stream.jitterMs * (2.0 * static_cast<double>(random()) / 4294967295.0 - 1.0);
        double ms = (start + call / stream.hz) * 1000.0 + offMs;
        if (stream.wholeMilliseconds) {
            ms = std::round(ms);
        }
        const double gap = stream.gapAt > 0.0 && call / stream.hz >= stream.gapAt ? stream.gapSeconds : 0.0;
        times.push_back(ms / 1000.0 + gap);
    }
    return times;
}

class PacedStream : public ::testing::TestWithParam<Stream> {};

TEST_P(PacedStream, FramesRunAreTheClocksFramesWithinOneAndCatchUpIsBounded) {
    const Stream& stream = GetParam();
    const std::vector<double> times = callTimes(stream);
    FramePacer pacer(Rate);
    // Counted from the first call, or from the first after the gap (whose
    // frames are let go), with the frames that call ran.
    double countedFrom = times[0];
    std::int64_t framesBefore = 1;
    std::int64_t frames = 0;
    std::int64_t lastDropped = -1000;
    std::int64_t lastDoubled = -1000;
    for (std::size_t call = 0; call < times.size(); ++call) {
        SCOPED_TRACE(::testing::Message() << "call " << call << " at " << times[call] - times[0] << " s");
        const int due = pacer.framesDue(times[call]);
        const bool afterGap = call > 0 && times[call] - times[call - 1] > 0.05;
        if (call == 0) {
            EXPECT_EQ(due, 1) << "the first call draws the first frame";
        } else if (afterGap) {
            EXPECT_GE(due, 1);
            EXPECT_LE(due, FramePacer::MostFramesPerCall) << "a gap runs no burst of frames";
            countedFrom = times[call];
            framesBefore = frames + due;
        } else {
            EXPECT_GE(due, stream.fewestPerCall);
            EXPECT_LE(due, stream.mostPerCall);
        }
        frames += due;
        const double clockFrames = Rate * (times[call] - countedFrom);
        EXPECT_LE(std::fabs(static_cast<double>(frames - framesBefore) - clockFrames), 1.0)
            << frames - framesBefore << " frames run for " << clockFrames << " on the clock";
        // A drop next to a double is the pace caught on a frame's boundary.
        const auto at = static_cast<std::int64_t>(call);
        if (due == 0) {
            EXPECT_GT(at - lastDoubled, 3) << "a frame dropped just after one doubled";
            lastDropped = at;
        }
        if (due == 2 && !afterGap) {
            EXPECT_GT(at - lastDropped, 3) << "a frame doubled just after one dropped";
            lastDoubled = at;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PacedStream, ::testing::ValuesIn(Streams));

// The desktop sleeps until the next frame is due, waking a little late
// (more so on a busy machine): one frame per wake-up, 60 a second.
TEST(FramePacer, ALoopSleepingUntilTheNextFrameRunsOneFrameEachTime) {
    std::mt19937 random(7);
    FramePacer pacer(Rate);
    const double start = 12.5;
    double now = start;
    double lastCall = start;
    std::int64_t frames = 0;
    for (int call = 0; call < 600; ++call) {
        const int due = pacer.framesDue(now);
        EXPECT_EQ(due, 1) << "call " << call;
        frames += due;
        lastCall = now;
        const double lateMs = 0.05 + 3.0 * static_cast<double>(random() % 1000) / 1000.0;
        ASSERT_GT(pacer.nextFrameAt(), now);
        now = pacer.nextFrameAt() + lateMs / 1000.0;
    }
    EXPECT_LE(std::fabs(static_cast<double>(frames - 1) - Rate * (lastCall - start)), 1.0);
}

TEST(FramePacer, UnpacedRunsOneFrameAtEveryCallAndAClockGoneBackRunsNone) {
    FramePacer unpaced(0);
    for (const double seconds : {5.0, 5.0, 5.0001, 4.0, 100.0}) {
        EXPECT_EQ(unpaced.framesDue(seconds), 1) << seconds;
    }
    EXPECT_EQ(unpaced.nextFrameAt(), 100.0);

    FramePacer paced(Rate);
    EXPECT_EQ(paced.framesDue(10.0), 1);
    EXPECT_EQ(paced.framesDue(9.0), 0);
    EXPECT_EQ(paced.framesDue(std::nan("")), 0);
    EXPECT_EQ(paced.framesDue(10.0 + 1.0 / Rate), 1) << "time is counted from the latest call";
}

}  // namespace
}  // namespace veltrisa
