#pragma once

#include <cstdint>

namespace veltrisa {

// The left button and pointer as the game's own window saw them, kept from
// its events so that clicks in other windows never reach the game.
class MouseTracker {
public:
    void pointerMoved(std::int32_t x, std::int32_t y);
    void leftPressed(std::int32_t x, std::int32_t y);
    void leftReleased(std::int32_t x, std::int32_t y);
    // A press taken back lets go of the button and is forgotten, even by a
    // frame that has not yet read it.
    void leftCancelled();
    // Losing focus lets go of the button: its release may go to another window.
    void focusLost();

    // The level the frame reads. A press released before the frame still
    // reads as down for that one frame, so a quick tap is never lost.
    bool leftDownThisFrame() const { return down_ || pressedSinceFrame_; }
    std::int32_t x() const { return x_; }
    std::int32_t y() const { return y_; }

    // Called once the frame has read the level.
    void frameDone() { pressedSinceFrame_ = false; }

private:
    bool down_ = false;
    bool pressedSinceFrame_ = false;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
};

}  // namespace veltrisa
