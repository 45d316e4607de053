#include "RandomSource.h"

namespace veltrisa {

namespace {
constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
constexpr std::uint64_t Increment = 1442695040888963407ULL;
}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) : state_(seed + Increment) { next(); }

int SeededRandom::next() {
    const std::uint64_t old = state_;
    state_ = old * Multiplier + Increment;
    // PCG's XSH-RR output step, keeping the top 15 bits of the 32-bit result.
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    const std::uint32_t output = (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
    return static_cast<int>(output >> 17U);
}

}  // namespace veltrisa
