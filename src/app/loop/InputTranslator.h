#pragma once

#include "app/game/FrameInput.h"
#include "app/loop/MouseTracker.h"
#include "platform/WindowEvent.h"

namespace veltrisa {

// Turns the window's events, as they come, into one input per frame: the
// left button's level and the pointer as the game's own window saw them,
// how many times F5 went down (with any modifier), and whether a close was
// asked for. No window is needed: it reads plain events.
class InputTranslator {
public:
    void take(const WindowEvent& event);

    // The input of the frame about to run, from everything taken since the
    // last one; the counts start again for the next frame.
    FrameInput finishFrame();

private:
    MouseTracker mouse_;
    bool closeRequested_ = false;
    int newWorldKeyPresses_ = 0;
};

}  // namespace veltrisa
