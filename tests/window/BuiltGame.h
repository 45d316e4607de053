// The game this build made, run from the source tree as a player runs it
// there: it reads the pictures in images/ beside its working directory.
#pragma once

#include "WindowTestSupport.h"
#include "XHarness.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#ifndef VELTRISA_GAME_BINARY
#error "VELTRISA_GAME_BINARY must name the built game"
#endif

namespace veltrisa::xharness {

inline const std::string BuiltGameBinary = VELTRISA_GAME_BINARY;

// With a world seed the game makes the same worlds on every run, the ones
// the game's world code makes from that seed.
inline std::unique_ptr<GameSession> startBuiltGame(std::optional<std::uint64_t> worldSeed = std::nullopt) {
    std::map<std::string, std::string> environment;
    if (worldSeed) environment["VELTRISA_SEED"] = std::to_string(*worldSeed);
    return startGame(BuiltGameBinary, VELTRISA_SOURCE_DIR, environment);
}

}  // namespace veltrisa::xharness
