#pragma once

namespace veltrisa {

struct Game;
struct FrameInput;
class RandomSource;

// Runs the current state's handler for one frame: it applies the state's
// look (text, panel, range highlight), then, while the latch is armed and
// the left button is down, handles the press. A press that acts or cancels
// clears the latch; a press that does not fit the state keeps it, so the
// test repeats while the button is held and dragging works.
void runStateHandler(Game& game, const FrameInput& input, RandomSource& random);

}  // namespace veltrisa
