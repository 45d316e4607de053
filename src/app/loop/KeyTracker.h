#pragma once

#include <cstdint>

#include "platform/WindowEvent.h"

namespace veltrisa {

// Which of the game's keys are held, kept from the window's key events so
// that the system's repeats of a held key tell apart from new presses: a key
// that acts once per press (Enter, Space, the digits, Escape) is read only
// when it goes down after being up.
class KeyTracker {
public:
    // Marks the key held; true when it was up, false for a repeat.
    bool pressed(WindowEvent::Key key);
    void released(WindowEvent::Key key);
    // Losing focus lets every key go: their releases may go to another window.
    void letGoOfAll();

private:
    static constexpr int KeyCount = static_cast<int>(WindowEvent::Key::Other) + 1;
    static int indexOf(WindowEvent::Key key) { return static_cast<int>(key); }

    bool held_[KeyCount] = {};
};

}  // namespace veltrisa
