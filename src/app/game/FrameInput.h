#pragma once

#include <cstdint>

namespace veltrisa {

// What the player did, as the frame sees it: the left button's level and
// the pointer in window pixels, and the window events taken this frame.
struct FrameInput {
    bool leftButtonDown = false;
    std::int32_t mouseX = 0;
    std::int32_t mouseY = 0;
    bool closeRequested = false;
    // How many times F5 went down since the last frame.
    int newWorldKeyPresses = 0;
};

}  // namespace veltrisa
