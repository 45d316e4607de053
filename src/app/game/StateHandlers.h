#pragma once

namespace veltrisa {

struct Game;
struct FrameInput;
class RandomSource;

// Runs the current state's handler for one frame: it applies the state's
// look (text, panel, range highlight), runs the keys' and controllers'
// commands in order, then, while the latch is armed and the left button is
// down, handles the press. A press that acts or cancels clears the latch; a
// press that does not fit the state keeps it, so the test repeats while the
// button is held and dragging works.
//
// A command's press acts at the cursor tile as a pointer press that picked
// it (on the panel, at its focused button) and clears the latch in the same
// way, so a pointer press in the same frame is not taken too. Any command
// shows the keyboard's look; a pointer press that acts hides it.
void runStateHandler(Game& game, const FrameInput& input, RandomSource& random);

}  // namespace veltrisa
