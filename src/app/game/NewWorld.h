#pragma once

namespace veltrisa {

struct World;
class RandomSource;

// Replaces terrain, creatures, occupancy and rise-in offsets, and puts the
// board cursor back on (0, 0). Its draws come in a fixed order: the map
// window's top and left, the 35 creatures, then the 144 rise-in offsets.
// Start-up builds the first world with it too: on a fresh layer the grid
// reset changes nothing.
void startNewWorld(World& world, RandomSource& random);

}  // namespace veltrisa
