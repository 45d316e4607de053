#pragma once

#include <cstdint>

#include "SpriteDraw.h"
#include "world/BoardGrid.h"

namespace veltrisa {

struct World;

// What the board shows over the terrain besides the creatures.
struct BoardOverlay {
    // The cursor highlight shows only while the mouse latch is armed.
    bool cursorShown = true;
    bool rangeShown = false;
    std::int32_t rangeCentreX = 0;
    std::int32_t rangeCentreY = 0;
    // The keyboard's look: the cursor tile gets the keyboard cursor, drawn
    // over the range and the creatures there, in place of the highlight,
    // whatever the latch.
    bool keyboardCursor = false;
};

// The most a board can draw: every tile with its terrain and both
// highlights, and every creature with its sprite and both markers (the
// keyboard cursor takes the place of a highlight).
constexpr std::size_t BoardDrawCapacity = BoardSize * BoardSize * 3 + 100 * 3;
using BoardDrawList = DrawList<BoardDrawCapacity>;

// The board of one frame as draws from images/tiles.png, back to front: the
// tiles by diagonals from the top corner, each finished (terrain, cursor,
// range, then its creatures in slot order with their markers) before the
// next. Rising tiles sit 360 - r lower and their creatures 360 - r higher.
// The crown bobs 6 * sin(3t) pixels, t in seconds on the crown clock.
//
// The one change it makes to the world: a creature drawn with life below 1
// gets life 0.
void drawBoard(World& world, const BoardOverlay& overlay, double crownSeconds, BoardDrawList& out);

}  // namespace veltrisa
