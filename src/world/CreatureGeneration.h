#pragma once

#include <cstdint>

#include "Creature.h"
#include "CreatureRoster.h"

namespace veltrisa {

class RandomSource;

// Writes a new random creature into the first empty slot, on a tile that no
// creature before that slot occupies. Draws, in order: x, y (again for every
// taken tile), species, then traits[0..9]. The roster must hold an empty slot.
void randomCreature(CreatureRoster& roster, RandomSource& random);

// Life at birth from traits[9]: the Fibonacci number F(t + 4), and 1 for
// every t of -2 or less. 0..3 give 3, 5, 8, 13.
std::int32_t lifeFromTrait(std::int32_t trait);

// The offspring of a mate and the selected creature: the selected one's
// species, born crowned at (0, 0), each trait the parents' average rounded
// half up, and the life its own birth trait gives.
Creature makeOffspring(const Creature& mate, const Creature& selected);

}  // namespace veltrisa
