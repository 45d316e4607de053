#include "app/loop/PadTracker.h"

#include <cstdlib>

namespace veltrisa {

namespace {

int indexOf(WindowEvent::PadButton button) { return static_cast<int>(button); }
int indexOf(WindowEvent::PadSource source) { return static_cast<int>(source); }

// Screen directions, y growing downwards, name the board's moves as the
// arrows do: up is Up (towards the board's upper right), and so on clockwise.
bool directionOf(std::int32_t x, std::int32_t y, PlayerCommand& move) {
    const std::int32_t ax = std::abs(x);
    const std::int32_t ay = std::abs(y);
    if (ax >= ay && ax > PadTracker::DeadZone) {
        move = x > 0 ? PlayerCommand::Right : PlayerCommand::Left;
        return true;
    }
    if (ay > ax && ay > PadTracker::DeadZone) {
        move = y > 0 ? PlayerCommand::Down : PlayerCommand::Up;
        return true;
    }
    return false;
}

}  // namespace

bool PadTracker::buttonPressed(std::uint8_t pad, WindowEvent::PadButton button) {
    const int i = indexOf(button);
    if (!known(pad) || i < 0 || i >= ButtonCount) {
        return false;
    }
    bool& held = pads_[pad].held[i];
    const bool fresh = !held;
    held = true;
    return fresh;
}

void PadTracker::buttonReleased(std::uint8_t pad, WindowEvent::PadButton button) {
    const int i = indexOf(button);
    if (known(pad) && i >= 0 && i < ButtonCount) {
        pads_[pad].held[i] = false;
    }
}

void PadTracker::pointed(std::uint8_t pad, WindowEvent::PadSource source, std::int32_t x, std::int32_t y,
                         FrameInput& out) {
    const int s = indexOf(source);
    if (!known(pad) || s < 0 || s >= SourceCount) {
        return;
    }
    Direction& direction = pads_[pad].sources[s];
    PlayerCommand move = PlayerCommand::Up;
    if (!directionOf(x, y, move)) {
        direction.held = false;
        return;
    }
    if (direction.held && direction.move == move) {
        return;  // still the same way: the repeat goes on as it was
    }
    direction.held = true;
    direction.move = move;
    direction.age = -1;
    out.addCommand(move);
}

void PadTracker::disconnected(std::uint8_t pad) {
    if (known(pad)) {
        pads_[pad].letGo();
    }
}

void PadTracker::letGoOfAll() {
    for (Pad& pad : pads_) {
        pad.letGo();
    }
}

void PadTracker::addRepeats(FrameInput& out) {
    for (Pad& pad : pads_) {
        for (Direction& direction : pad.sources) {
            if (!direction.held) {
                continue;
            }
            // Each repeat winds the count back by one interval, so a
            // direction held for days never runs it out.
            if (++direction.age == FirstRepeatFrames) {
                out.addCommand(direction.move);
                direction.age -= RepeatFrames;
            }
        }
    }
}

}  // namespace veltrisa
