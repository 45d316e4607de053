#pragma once

#include "CreatureRoster.h"
#include "RiseOffsets.h"
#include "Terrain.h"

namespace veltrisa {

// Everything a world is made of: its creatures, who stands where, its
// terrain with the board cursor, and how far each tile has risen into view.
struct World {
    CreatureRoster roster;
    CreatureLayer creatures;
    TerrainLayer terrain;
    RiseOffsets riseOffsets{};
};

}  // namespace veltrisa
