#pragma once

#include <cstdint>

namespace veltrisa {

// The one random source of the game. Every draw is next() % n, and the world
// code relies on the exact order of the draws, so tests can script them.
class RandomSource {
public:
    static constexpr int MaxValue = 32767;

    virtual ~RandomSource() = default;

    // A value in 0..MaxValue.
    virtual int next() = 0;

    // A value in 0..n-1; n must be positive.
    int below(int n) { return next() % n; }
};

// The game's generator: a small permuted congruential generator cut to
// 15 bits. Its sequence is the same on every platform for a given seed.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    int next() override;

private:
    std::uint64_t state_;
};

}  // namespace veltrisa
