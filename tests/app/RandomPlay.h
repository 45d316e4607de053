#pragma once

#include <cstdint>
#include <random>

#include "app/game/FrameInput.h"
#include "view/PanelDraws.h"

namespace veltrisa {
struct Game;
}

namespace veltrisa::testing {

// A window point that picks tile (x, y), for presses aimed at a tile.
struct WindowPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
WindowPoint windowPointOf(int x, int y);

// The middle of one of the panel's buttons, for presses aimed at it.
constexpr WindowPoint buttonCentreOf(int button) {
    const InfoPanel::WindowBox box = InfoPanel::inWindow(InfoPanel::buttonAreas[button]);
    return WindowPoint{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

enum class PlayStyle {
    // Anything a mouse and keyboard can send: presses and releases anywhere,
    // off the window too and at the extremes of the coordinates, drags,
    // press-and-release within one frame, bursts of F5 and close requests.
    Wild,
    // A player who mostly selects, mates and places, so the roster fills up
    // quickly, with the other actions and some wild frames mixed in.
    Directed,
};

// The input of frame after frame from a seeded generator: the same seed
// plays the same game.
class RandomPlayer {
public:
    RandomPlayer(std::uint64_t seed, PlayStyle style) : engine_(seed), style_(style) {}

    void setStyle(PlayStyle style) { style_ = style; }
    FrameInput nextInput(const Game& game);

private:
    FrameInput wildInput();
    FrameInput directedInput(const Game& game);
    WindowPoint directedTarget(const Game& game);
    void wildPointer();

    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

    std::mt19937_64 engine_;
    PlayStyle style_;
    bool buttonDown_ = false;
    std::int32_t mouseX_ = 0;
    std::int32_t mouseY_ = 0;
};

}  // namespace veltrisa::testing
