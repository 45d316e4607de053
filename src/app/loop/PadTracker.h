#pragma once

#include <cstdint>

#include "app/game/FrameInput.h"
#include "platform/WindowEvent.h"

namespace veltrisa {

// The game controllers as their events left them: each pad's held buttons,
// so that a button acts once per press, and where each of its two direction
// sources (the D-pad, the left stick) points, so that a held direction
// repeats. Controllers count from their first event: there is no connect step.
class PadTracker {
public:
    // A stick counts as pointing once it is pushed past this much of its
    // travel (100) along its larger axis.
    static constexpr int DeadZone = 50;
    // A held direction moves once at once, again after 0.3 s, then ten times
    // a second, in frames of the game's 60 a second.
    static constexpr int FirstRepeatFrames = 18;
    static constexpr int RepeatFrames = 6;

    // Marks the button held; true when it was up, false for a press the
    // backend sent again while it was held.
    bool buttonPressed(std::uint8_t pad, WindowEvent::PadButton button);
    void buttonReleased(std::uint8_t pad, WindowEvent::PadButton button);
    // Where one source of a pad points now; a new direction gives its move
    // at once.
    void pointed(std::uint8_t pad, WindowEvent::PadSource source, std::int32_t x, std::int32_t y, FrameInput& out);
    // A pad pulled out, or the focus lost: nothing of it stays held.
    void disconnected(std::uint8_t pad);
    void letGoOfAll();
    // One game frame passed: every held direction that is due moves again.
    void addRepeats(FrameInput& out);

private:
    static constexpr int ButtonCount = static_cast<int>(WindowEvent::PadButton::Other) + 1;
    static constexpr int SourceCount = 2;

    struct Direction {
        bool held = false;
        PlayerCommand move = PlayerCommand::Up;
        // Frames since the direction was taken, -1 before the first one ends.
        int age = 0;
    };
    struct Pad {
        bool held[ButtonCount] = {};
        Direction sources[SourceCount] = {};

        void letGo() {
            for (bool& button : held) {
                button = false;
            }
            for (Direction& direction : sources) {
                direction.held = false;
            }
        }
    };

    static bool known(std::uint8_t pad) { return pad < WindowEvent::PadCount; }

    Pad pads_[WindowEvent::PadCount] = {};
};

}  // namespace veltrisa
