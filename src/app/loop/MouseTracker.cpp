/*
 * Keeps the button's level apart from a mark for a press not yet read.
 */
#include "app/loop/MouseTracker.h"

namespace veltrisa {

void MouseTracker::pointerMoved(std::int32_t x, std::int32_t y) {
    x_ = x;
    y_ = y;
}

void MouseTracker::leftPressed(std::int32_t x, std::int32_t y) {
    pointerMoved(x, y);
    down_ = true;
    pressedSinceFrame_ = true;
}

void MouseTracker::leftReleased(std::int32_t x, std::int32_t y) {
    pointerMoved(x, y);
    down_ = false;
}

void MouseTracker::leftCancelled() {
    down_ = false;
    pressedSinceFrame_ = false;
}

// The mark stays, so a press just before the focus went still reads as down for one frame.
void MouseTracker::focusLost() { down_ = false; }

}  // namespace veltrisa
