#pragma once

#include <cstdint>

#include "BoardGrid.h"

namespace veltrisa {

class RandomSource;

// How far each tile has risen into place: 0..59 when a world is made,
// growing every frame to 360, where the tile is at rest.
using RiseOffsets = BoardGrid<std::int32_t>;

constexpr std::int32_t RiseAtRest = 360;
constexpr int RiseSeedRange = 60;

// Every tile gets rand() % 60, y major and x minor (144 draws).
void seedRiseOffsets(RiseOffsets& offsets, RandomSource& random);

// One frame of growth: v becomes v + v/5 + 1, capped at 360.
void growRiseOffsets(RiseOffsets& offsets);

}  // namespace veltrisa
