/*
 * Compares creatures by value, position and every trait included, and builds the placeholder
 * record.
 */
#include "Creature.h"

namespace veltrisa {

bool operator==(const Creature& a, const Creature& b) {
    if (a.species != b.species || a.x != b.x || a.y != b.y || a.crowned != b.crowned || a.life != b.life) {
        return false;
    }
    for (int i = 0; i < TraitCount; ++i) {
        if (a.traits[i] != b.traits[i]) {
            return false;
        }
    }
    return true;
}

Creature placeholderCreature() {
    Creature c;
    // x and y keep their default 0, so the placeholder stands at (0, 0).
    c.species = Kitten;
    c.crowned = 1;
    c.life = 100;
    for (auto& trait : c.traits) {
        trait = 1;
    }
    return c;
}

}  // namespace veltrisa
