// A long random session in the real window: instant and held clicks, drags
// and pointer wandering anywhere in and around the window, and bursts of F5,
// for VELTRISA_SOAK_SECONDS (60 by default). From time to time the test makes
// sure the game is alive and its window still draws new frames; at the end it
// must close cleanly.
//
// The test's own choices come from a seed it prints (VELTRISA_SOAK_SEED sets
// it), and the game is given the same seed for its worlds, so a run that
// fails can be played again exactly as far as the timing allows.
#include "BuiltGame.h"
#include "GameDriving.h"
#include "WindowTestSupport.h"
#include "XHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

namespace veltrisa {
namespace {

namespace xh = xharness;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int DefaultSoakSeconds = 60;
// How often the test stops to prove the window still draws.
constexpr auto CheckpointEvery = 4s;
// How far around the window the pointer may stray, where the screen allows.
constexpr int Margin = 80;

// A whole number of seconds or of a seed, from the environment; the default
// when the variable is unset. A value that is not a plain number fails the
// test rather than soaking for some other time than was asked for.
std::uint64_t numberFromEnvironment(const char* variable, std::uint64_t otherwise) {
    const char* text = std::getenv(variable);
    if (text == nullptr) return otherwise;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (*text == '\0' || *end != '\0' || *text == '-') {
        ADD_FAILURE() << variable << "=\"" << text << "\" is not a whole number; using " << otherwise;
        return otherwise;
    }
    return value;
}

class RandomPlayer {
public:
    RandomPlayer(xh::WindowDriver& window, std::uint64_t seed) : window_(window), random_(seed) {
        const xh::WindowGeometry where = window.geometry();
        // The pointer must stay on the screen.
        left_ = std::max(-Margin, -where.x);
        top_ = std::max(-Margin, -where.y);
        right_ = std::min(where.width + Margin, xh::XvfbServer::screenWidth - where.x) - 1;
        bottom_ = std::min(where.height + Margin, xh::XvfbServer::screenHeight - where.y) - 1;
        width_ = where.width;
        height_ = where.height;
    }

    // One random thing a restless player might do.
    void act() {
        const int roll = between(0, 99);
        if (roll < 30) {
            moveTo(somewhere());
            window_.instantClick();
            ++instantClicks;
        } else if (roll < 55) {
            moveTo(somewhere());
            window_.click(xh::Milliseconds(between(0, 250)));
            ++heldClicks;
        } else if (roll < 70) {
            drag();
            ++drags;
        } else if (roll < 82) {
            for (int step = between(1, 12); step > 0; --step) moveTo(somewhere());
        } else if (roll < 92) {
            window_.focus();
            for (int press = between(1, 8); press > 0; --press) {
                window_.pressKey("F5");
                ++f5Presses;
            }
        } else {
            // A look at the window between actions, as the player watches.
            (void)window_.grab();
        }
    }

    int instantClicks = 0;
    int heldClicks = 0;
    int drags = 0;
    int f5Presses = 0;

private:
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // Mostly in the window, where the game listens; now and then around it.
    xh::PixelPoint somewhere() {
        if (between(0, 3) == 0) return {between(left_, right_), between(top_, bottom_)};
        return {between(0, width_ - 1), between(0, height_ - 1)};
    }

    void moveTo(xh::PixelPoint point) { window_.movePointer(point.x, point.y); }

    // Pressed in one place, carried through a few others, let go; the
    // button may come up outside the window.
    void drag() {
        moveTo(somewhere());
        window_.pressButton();
        for (int step = between(1, 8); step > 0; --step) {
            moveTo(somewhere());
            if (between(0, 1) == 0) (void)window_.grab();
        }
        window_.releaseButton();
    }

    xh::WindowDriver& window_;
    std::mt19937_64 random_;
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
    int width_ = 0;
    int height_ = 0;
};

TEST(Soak, RandomPlayNeverKillsOrFreezesTheGame) {
    const auto seconds = numberFromEnvironment("VELTRISA_SOAK_SECONDS", DefaultSoakSeconds);
    const std::uint64_t seed = numberFromEnvironment("VELTRISA_SOAK_SEED", std::random_device()());
    std::cout << "soaking for " << seconds << " s with seed " << seed << " (VELTRISA_SOAK_SEED=" << seed
              << " plays the same choices and worlds again)\n";

    const std::unique_ptr<xh::GameSession> session = xh::startBuiltGame(seed);
    xh::WindowDriver& window = session->window();
    window.focus();
    ASSERT_TRUE(xh::leaveTitle(window)) << "the title click changed nothing on screen";

    RandomPlayer player(window, seed);
    int actions = 0;
    int checkpoints = 0;
    const auto start = Clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    auto nextCheckpoint = start + CheckpointEvery;
    while (Clock::now() < end) {
        player.act();
        ++actions;
        if (Clock::now() >= nextCheckpoint) {
            ASSERT_TRUE(session->process().isRunning())
                << "the game died after " << actions << " actions: " << session->process().waitForExit(0ms)->describe()
                << "\ngame output:\n"
                << session->process().log();
            // F5 makes a new world whatever the clicks left on screen, and
            // the new board rises in: the picture must change.
            ASSERT_TRUE(xh::newWorldRedraws(window))
                << "the window stopped drawing after " << actions << " actions; game output:\n"
                << session->process().log();
            ++checkpoints;
            nextCheckpoint = Clock::now() + CheckpointEvery;
        }
    }
    savePng(window.grab(), xh::testOutputPath(".png"));
    std::cout << actions << " actions: " << player.instantClicks << " instant clicks, " << player.heldClicks
              << " held clicks, " << player.drags << " drags, " << player.f5Presses << " F5 presses; " << checkpoints
              << " checks that the window still draws\n";

    xh::expectCleanExitOnClose(*session);
    xh::printGameOutputIfFailed(session.get());
}

}  // namespace
}  // namespace veltrisa
