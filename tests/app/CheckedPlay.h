#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "FrameRules.h"
#include "RandomPlay.h"
#include "app/game/FrameLogic.h"
#include "app/game/Game.h"
#include "world/RandomSource.h"

namespace veltrisa::testing {

// A game played frame by frame through runGameFrame by a RandomPlayer, with
// every frame rule checked after each frame. The game's random source and
// the player share one seed, so a seed replays a whole game.
class CheckedPlay {
public:
    CheckedPlay(std::uint64_t seed, PlayStyle style);

    void setStyle(PlayStyle style) { player_.setStyle(style); }

    // Plays one frame. Returns what went wrong, with the frame's number and
    // input, or an empty string when every rule held.
    std::string playFrame();

    const Game& game() const { return *game_; }
    const FrameScene& scene() const { return *scene_; }
    std::uint64_t framesPlayed() const { return frames_; }
    // How often the handler acted on each transition, [from][to].
    std::uint64_t transitions(GameState from, GameState to) const { return transitions_[from][to]; }
    int fullRosterFrames() const { return fullRosterFrames_; }

private:
    std::unique_ptr<Game> game_ = std::make_unique<Game>();
    std::unique_ptr<FrameScene> scene_ = std::make_unique<FrameScene>();
    SeededRandom random_;
    RandomPlayer player_;
    std::uint64_t frames_ = 0;
    std::uint64_t transitions_[8][8] = {};
    int fullRosterFrames_ = 0;
};

// A 144 by 144 map of every terrain colour and a few foreign ones, in
// patches, so that new worlds draw every terrain sprite.
MapPixels patchworkMap(std::uint64_t seed);

// The seed of a randomised test: the environment variable's value when it is
// set (to replay a failure), the fallback otherwise.
std::uint64_t seedFromEnvironment(const char* name, std::uint64_t fallback);
std::uint64_t countFromEnvironment(const char* name, std::uint64_t fallback);

}  // namespace veltrisa::testing
