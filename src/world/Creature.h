#pragma once

#include <cstdint>

namespace veltrisa {

enum Species : std::int32_t {
    NoSpecies = -1,
    Hornet = 0,
    Jellyfish = 1,
    Turtle = 2,
    Kitten = 3,
};

constexpr int SpeciesCount = 4;
constexpr int TraitCount = 10;
// traits[6] is the damage a creature deals in a fight.
constexpr int FightTrait = 6;
// traits[9] fixes a creature's life at birth.
constexpr int BirthLifeTrait = 9;

constexpr bool isSpecies(std::int32_t species) { return species >= 0 && species < SpeciesCount; }

// One creature, a plain value copied whole. An empty roster slot holds the
// empty record (species -1, everything else 0).
struct Creature {
    std::int32_t species = NoSpecies;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint8_t crowned = 0;
    std::int32_t life = 0;
    std::int32_t traits[TraitCount] = {};

    bool isEmpty() const { return species == NoSpecies; }
    bool isCrowned() const { return crowned != 0; }
    bool isAlive() const { return life >= 1; }

    friend bool operator==(const Creature& a, const Creature& b);
    friend bool operator!=(const Creature& a, const Creature& b) { return !(a == b); }
};

constexpr Creature emptyCreature() { return Creature{}; }

// What the selection and the waiting offspring hold before the player first
// selects or mates: a crowned Kitten with 100 life and every trait 1.
Creature placeholderCreature();

}  // namespace veltrisa
