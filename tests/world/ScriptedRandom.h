#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "world/RandomSource.h"

namespace veltrisa::testing {

// A random source that hands out a script of values in order, so a test
// decides every draw and can see how many were taken. Past the end of the
// script it keeps returning `fallback` and remembers that it ran out.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> values) : values_(values) {}

    void add(int value) { values_.push_back(value); }
    void add(std::initializer_list<int> values) {
        for (int value : values) {
            values_.push_back(value);
        }
    }
    void setFallback(int value) { fallback_ = value; }

    int next() override;

    std::size_t drawsTaken() const { return taken_; }
    std::size_t drawsLeft() const { return values_.size() - position_; }
    bool ranOut() const { return ranOut_; }

private:
    std::vector<int> values_;
    std::size_t position_ = 0;
    std::size_t taken_ = 0;
    int fallback_ = 0;
    bool ranOut_ = false;
};

// Draws for one whole creature from randomCreature: the tile, the species
// and the ten traits (no rejected tiles).
void scriptCreature(ScriptedRandom& random, int x, int y, int species, std::initializer_list<int> traits);

}  // namespace veltrisa::testing
