/*
 * Keeps one held flag per key, set by a press and cleared by a release or lost focus.
 */
#include "app/loop/KeyTracker.h"

namespace veltrisa {

bool KeyTracker::pressed(WindowEvent::Key key) {
    const int i = indexOf(key);
    if (i < 0 || i >= KeyCount) {
        return false;
    }
    // Read before the flag is set, or no press would count as new.
    const bool fresh = !held_[i];
    held_[i] = true;
    return fresh;
}

void KeyTracker::released(WindowEvent::Key key) {
    const int i = indexOf(key);
    if (i >= 0 && i < KeyCount) {
        held_[i] = false;
    }
}

void KeyTracker::letGoOfAll() {
    for (bool& held : held_) {
        held = false;
    }
}

}  // namespace veltrisa
