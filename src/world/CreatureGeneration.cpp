#include "CreatureGeneration.h"

#include "RandomSource.h"

namespace veltrisa {

void randomCreature(CreatureRoster& roster, RandomSource& random) {
    roster.scanCursor = 0;
    std::int32_t x = random.below(BoardSize);
    std::int32_t y = random.below(BoardSize);
    // The scan may only pass slots below the first empty one; the spare slot
    // is always empty, so it can never run off the roster.
    while (!roster.slots[roster.scanCursor].isEmpty()) {
        const Creature& c = roster.slots[roster.scanCursor];
        if (c.x == x && c.y == y) {
            x = random.below(BoardSize);
            y = random.below(BoardSize);
            roster.scanCursor = 0;
        } else {
            ++roster.scanCursor;
        }
    }
    Creature& born = roster.slots[roster.scanCursor];
    born.species = random.below(SpeciesCount);
    born.x = x;
    born.y = y;
    born.crowned = 0;
    for (auto& trait : born.traits) {
        trait = random.below(4);
    }
    born.life = lifeFromTrait(born.traits[BirthLifeTrait]);
}

std::int32_t lifeFromTrait(std::int32_t trait) {
    // Traits stay in 0..3 in play. F(46) is the largest Fibonacci number a
    // signed 32-bit life holds, so larger traits stop there instead of
    // overflowing.
    constexpr std::int32_t LargestTrait = 42;
    const std::int32_t n = (trait > LargestTrait ? LargestTrait : trait) + 3;
    if (n <= 1) {
        return 1;
    }
    std::int32_t a = 1;
    std::int32_t b = 1;
    for (std::int32_t i = 0; i < n - 1; ++i) {
        const std::int32_t sum = a + b;
        a = b;
        b = sum;
    }
    return b;
}

Creature makeOffspring(const Creature& mate, const Creature& selected) {
    Creature child;
    child.species = selected.species;
    child.x = 0;
    child.y = 0;
    child.crowned = 1;
    for (int i = 0; i < TraitCount; ++i) {
        // Computed in 64 bits so that no pair of values can overflow.
        const std::int64_t sum = std::int64_t{mate.traits[i]} + selected.traits[i] + 1;
        child.traits[i] = static_cast<std::int32_t>(sum / 2);
    }
    child.life = lifeFromTrait(child.traits[BirthLifeTrait]);
    return child;
}

}  // namespace veltrisa
