#pragma once

#include <cstdint>

namespace veltrisa {

// What a key or a controller asked of the game, whatever the device: the
// frame's rules decide what each does in the state it finds (an arrow moves
// the cursor tile on the board and the focus on the panel).
enum class PlayerCommand : std::uint8_t {
    // One tile along the board: Up towards the upper right, then clockwise.
    Up,
    Right,
    Down,
    Left,
    // Press at the cursor tile, or the panel's focused button.
    Press,
    // The panel's buttons by number, Move to Cancel.
    PanelButton1,
    PanelButton2,
    PanelButton3,
    PanelButton4,
    PanelButton5,
    // The panel's focus one button to the left or right.
    FocusPrevious,
    FocusNext,
    // Back to browsing.
    Cancel,
};

// What the player did, as the frame sees it: the left button's level and
// the pointer in window pixels, and the window events taken this frame.
struct FrameInput {
    bool leftButtonDown = false;
    std::int32_t mouseX = 0;
    std::int32_t mouseY = 0;
    bool closeRequested = false;
    // How many times a new world was asked for since the last frame (F5, N,
    // a controller's Select).
    int newWorldKeyPresses = 0;
    // The keys' and controllers' commands since the last frame, in the order
    // they came; any beyond the capacity are dropped.
    static constexpr int CommandCapacity = 16;
    PlayerCommand commands[CommandCapacity] = {};
    int commandCount = 0;

    void addCommand(PlayerCommand command) {
        if (commandCount < CommandCapacity) {
            commands[commandCount++] = command;
        }
    }
};

}  // namespace veltrisa
