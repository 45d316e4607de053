/*
 * Parses a seed strictly from decimal text, falling back to the given time when the text names
 * none.
 */
#include "app/startup/StartSeed.h"

#include <limits>

namespace veltrisa {

std::optional<std::uint64_t> seedFromText(const char* text) {
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    constexpr std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t seed = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(*c - '0');
        // Checked before multiplying, as unsigned overflow would wrap silently: after
        // 1844674407370955161 a 5 still fits, a 6 does not.
        if (seed > (Largest - digit) / 10) {
            return std::nullopt;  // too large to be a seed: not a number we can use
        }
        seed = seed * 10 + digit;
    }
    return seed;
}

std::uint64_t startSeed(const char* seedVariableValue, std::time_t now) {
    // Tests the optional, not the number, so "0" gives seed 0.
    if (const std::optional<std::uint64_t> seed = seedFromText(seedVariableValue)) {
        return *seed;
    }
    return static_cast<std::uint64_t>(now);
}

}  // namespace veltrisa
