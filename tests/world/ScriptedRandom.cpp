/*
 * Serves scripted draws in order, one per call.
 */
#include "ScriptedRandom.h"

namespace veltrisa::testing {

int ScriptedRandom::next() {
    // Counted before the end check, so fallback draws count as taken too.
    ++taken_;
    if (position_ >= values_.size()) {
        ranOut_ = true;
        return fallback_;
    }
    return values_[position_++];
}

void scriptCreature(ScriptedRandom& random, int x, int y, int species, std::initializer_list<int> traits) {
    random.add({x, y, species});
    random.add(traits);
}

}  // namespace veltrisa::testing
