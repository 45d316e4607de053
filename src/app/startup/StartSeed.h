#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace veltrisa {

// The name of the environment variable that fixes the seed of the game's
// generator, so that a test can know the world the game will make. Players
// never set it: without it the game seeds from the clock.
constexpr const char* SeedVariable = "VELTRISA_SEED";

// The seed a text names: one or more decimal digits and nothing else, the
// whole number fitting in 64 bits. Anything else names none.
std::optional<std::uint64_t> seedFromText(const char* text);

// The seed to start with: the one VELTRISA_SEED names (its value is given,
// or null when it is unset), else the calendar time.
std::uint64_t startSeed(const char* seedVariableValue, std::time_t now);

}  // namespace veltrisa
