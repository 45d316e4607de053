#include "app/game/NewWorld.h"

#include "world/CreatureRoster.h"
#include "world/RandomSource.h"
#include "world/World.h"

namespace veltrisa {

void startNewWorld(World& world, RandomSource& random) {
    // The row origin is drawn first, the column origin second.
    const int top = random.below(WindowOriginRange);
    const int left = random.below(WindowOriginRange);
    readTerrainWindow(world.terrain, left, top);
    fillRoster(world.roster, random);
    resetGrids(world.creatures);
    rebuildGrids(world.roster, world.creatures);
    seedRiseOffsets(world.riseOffsets, random);
}

}  // namespace veltrisa
