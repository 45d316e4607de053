#pragma once

#include "app/game/FrameInput.h"
#include "app/loop/KeyTracker.h"
#include "app/loop/MouseTracker.h"
#include "app/loop/PadTracker.h"
#include "platform/WindowEvent.h"

namespace veltrisa {

// Turns the window's events, as they come, into one input per frame: the
// left button's level and the pointer as the game's own window saw them,
// the keys' and controllers' commands in the order they came, how many
// times a new world was asked for (F5 or N with any modifier, a
// controller's Select), and whether a close was asked for. No window is
// needed: it reads plain events.
//
// The keys: the arrows move (each of the system's repeats moves again);
// Enter and Space press, 1 to 5 press the panel's buttons and Escape
// cancels, each once per press. A controller: the D-pad or the left stick
// moves, repeating while held; South presses, East cancels, the shoulders
// move the panel's focus.
class InputTranslator {
public:
    void take(const WindowEvent& event);

    // The input of the frame about to run, from everything taken since the
    // last one; the counts and commands start again for the next frame.
    FrameInput finishFrame();

private:
    void keyPressed(WindowEvent::Key key);
    void padButtonPressed(std::uint8_t pad, WindowEvent::PadButton button);

    MouseTracker mouse_;
    KeyTracker keys_;
    PadTracker pads_;
    FrameInput pending_;
};

}  // namespace veltrisa
