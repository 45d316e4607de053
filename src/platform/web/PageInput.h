#pragma once

#include <cstdint>

#include "platform/WindowEvent.h"

namespace veltrisa::web {

// The page shows the game's canvas at whatever CSS size fits it, whole
// multiples of the game's pixels or, on a small screen, less than one. A
// pointer position on the canvas, in CSS pixels from its top-left corner
// along one axis, is the game pixel it lies on: `shownExtent` CSS pixels
// show `gameExtent` game pixels. Positions left of or above the canvas read
// as negative (-1 just outside), as a desktop window's pointer does; a
// canvas not shown at all (zero extent) reads as -1.
std::int32_t pageToGamePixel(double offset, double shownExtent, unsigned gameExtent);

// A pointer event's button as the page numbers it (0 main, 1 middle,
// 2 secondary); a touch and a pen's tip come as 0, so a tap is a click.
WindowEvent::Button pageButton(int button);

// A key the page names ("F5", "a", "Enter", ...) as the game's key.
WindowEvent::Key pageKey(const char* key);

}  // namespace veltrisa::web
