// The window's events as each frame reads them: the button level, the
// pointer, F5 and the close request, fed as plain events over several frames.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

#include "app/loop/InputTranslator.h"

namespace veltrisa {
namespace {

using Button = WindowEvent::Button;
using Key = WindowEvent::Key;

// What one frame must read.
struct Expected {
    // A press and release inside one frame still expect true here, and false in the frame after.
    bool down;
    // The position carries over: a frame with no events expects the last one reported, and (0, 0)
    // before any report.
    int x;
    int y;
    // Counts this frame's presses alone, so two F5 presses expect 2 and the empty frame after them
    // expects 0.
    int newWorldKeyPresses;
    bool close;
};

// The events that arrive before one frame, and what that frame reads.
struct Frame {
    // In order of arrival, which matters: a press followed by a cancel reads up, while a press, a
    // cancel and a new press read down. An empty list is a frame in which nothing arrived, used to
    // show what carries over and what is dropped.
    std::vector<WindowEvent> events;
    Expected reads;
};

// The frames of one case feed the same translator, so what a later frame expects depends on the
// events of the earlier ones.
struct TranslationCase {
    const char* name;
    std::vector<Frame> frames;
};

// GoogleTest finds this through the type's namespace and prints a failing parameter by its name;
// without it the parameter would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const TranslationCase& c) { return out << c.name; }

constexpr WindowEvent move(int x, int y) { return WindowEvent::pointerMoved(x, y); }
// The left button is the default, so a case names a button only where another one is meant to make
// no difference.
constexpr WindowEvent press(int x, int y, Button b = Button::Left) { return WindowEvent::buttonPressed(b, x, y); }
constexpr WindowEvent release(int x, int y, Button b = Button::Left) { return WindowEvent::buttonReleased(b, x, y); }
// Carries no position: after a press at (50, 60), a move to (55, 65) and a cancel, the pointer is
// still expected at (55, 65).
constexpr WindowEvent cancel(Button b = Button::Left) { return WindowEvent::buttonCancelled(b); }
constexpr WindowEvent key(Key k, WindowEvent::Modifiers m = {}) { return WindowEvent::keyPressed(k, m); }
// The flags go by position: Shift, Control, Alt, and a fourth that only AllHeld sets among these
// constants.
constexpr WindowEvent::Modifiers Shift{true, false, false, false};
constexpr WindowEvent::Modifiers Control{false, true, false, false};
constexpr WindowEvent::Modifiers Alt{false, false, true, false};
constexpr WindowEvent::Modifiers AllHeld{true, true, true, true};

// Each expectation lists down, x, y, F5 presses and close, in that order. A tap at (200, 100)
// expects {true, 200, 100, 0, false} and then {false, 200, 100, 0, false}: the button goes back
// up, the position stays. Names become part of the test names, so they must be unique and hold
// only letters, digits and underscores.
const TranslationCase Cases[] = {
    {"NothingHappensButtonUpAtOrigin", {{{}, {false, 0, 0, 0, false}}, {{}, {false, 0, 0, 0, false}}}},
    {"PointerFollowsTheLastMove",
     {{{move(10, 20), move(30, 40), move(799, 479)}, {false, 799, 479, 0, false}}, {{}, {false, 799, 479, 0, false}}}},
    {"HeldButtonReadsDownUntilReleased",
     {{{press(100, 50)}, {true, 100, 50, 0, false}},
      {{move(120, 60)}, {true, 120, 60, 0, false}},
      {{release(130, 70)}, {false, 130, 70, 0, false}}}},
    {"TapBetweenTwoFramesReadsDownForOneFrame",
     {{{press(200, 100), release(200, 100)}, {true, 200, 100, 0, false}}, {{}, {false, 200, 100, 0, false}}}},
    {"PressOnOneSpotReleasedOnAnotherReadsDownWhereReleased",
     {{{press(200, 100), move(300, 150), release(310, 160)}, {true, 310, 160, 0, false}},
      {{}, {false, 310, 160, 0, false}}}},
    {"LostFocusLetsGoOfTheButton",
     {{{press(50, 60)}, {true, 50, 60, 0, false}},
      {{WindowEvent::focusLost()}, {false, 50, 60, 0, false}},
      {{WindowEvent::focusGained()}, {false, 50, 60, 0, false}}}},
    {"PressThenLostFocusInOneFrameStillReadsTheTap",
     {{{press(50, 60), WindowEvent::focusLost()}, {true, 50, 60, 0, false}}, {{}, {false, 50, 60, 0, false}}}},
    // A press the platform takes back (a touch kept for the browser's own
    // gesture) never acts: not even the frame it came before reads it.
    {"PressCancelledInItsFrameNeverReadsDown",
     {{{press(50, 60), move(55, 65), cancel()}, {false, 55, 65, 0, false}}, {{}, {false, 55, 65, 0, false}}}},
    {"CancelAfterThePressWasReadLetsGo",
     {{{press(50, 60)}, {true, 50, 60, 0, false}}, {{cancel()}, {false, 50, 60, 0, false}}}},
    {"AnotherButtonsCancelLeavesTheLeftHeld",
     {{{press(50, 60), cancel(Button::Right)}, {true, 50, 60, 0, false}}, {{}, {true, 50, 60, 0, false}}}},
    {"CancelledPressThenANewPressInOneFrameReadsTheNewOne",
     {{{press(50, 60), cancel(), press(70, 80), release(70, 80)}, {true, 70, 80, 0, false}}}},
    // Only the pointer's motion and the left button tell where the pointer is.
    {"OtherButtonsNeitherPressNorReleaseNorMove",
     {{{press(10, 10, Button::Right), press(20, 20, Button::Middle), press(30, 30, Button::Other)},
       {false, 0, 0, 0, false}},
      {{press(40, 40)}, {true, 40, 40, 0, false}},
      {{release(50, 50, Button::Right), release(60, 60, Button::Middle)}, {true, 40, 40, 0, false}},
      {{release(70, 70)}, {false, 70, 70, 0, false}}}},
    {"F5AloneAndWithEachModifierCountsAsF5",
     {{{key(Key::F5)}, {false, 0, 0, 1, false}},
      {{key(Key::F5, Shift)}, {false, 0, 0, 1, false}},
      {{key(Key::F5, Control)}, {false, 0, 0, 1, false}},
      {{key(Key::F5, Alt)}, {false, 0, 0, 1, false}},
      {{key(Key::F5, AllHeld)}, {false, 0, 0, 1, false}}}},
    {"TwoF5InOneFrameCountTwiceAndNoMore",
     {{{key(Key::F5), key(Key::F5, Shift)}, {false, 0, 0, 2, false}}, {{}, {false, 0, 0, 0, false}}}},
    {"OtherKeysAreIgnored", {{{key(Key::Other), key(Key::Other, Control)}, {false, 0, 0, 0, false}}}},
    {"CloseIsReadInItsFrame", {{{WindowEvent::closeRequested()}, {false, 0, 0, 0, true}}}},
    {"CloseWithF5InTheSameFrameKeepsBoth", {{{key(Key::F5), WindowEvent::closeRequested()}, {false, 0, 0, 1, true}}}},
    {"EverythingMixedInOneFrame",
     {{{move(5, 5), key(Key::F5), press(100, 200), key(Key::Other), release(110, 210), move(400, 240),
        key(Key::F5, Control), press(410, 250, Button::Right), WindowEvent::focusGained(),
        WindowEvent::closeRequested()},
       {true, 400, 240, 2, true}},
      {{}, {false, 400, 240, 0, false}}}},
};

class InputTranslation : public ::testing::TestWithParam<TranslationCase> {};

// Feeds each frame's events in order, closes the frame and compares all five readings. The checks
// are EXPECTs, so one wrong reading does not hide the others or the frames that follow.
TEST_P(InputTranslation, EachFrameReadsWhatItsEventsAddUpTo) {
    // Made once, outside the loop: a held button and the last position have to survive from frame
    // to frame.
    InputTranslator translator;
    int frameNumber = 0;
    for (const Frame& frame : GetParam().frames) {
        // Numbers the frames from 0, so a failure tells which frame of the case it belongs to.
        SCOPED_TRACE(::testing::Message() << "frame " << frameNumber++);
        for (const WindowEvent& event : frame.events) {
            translator.take(event);
        }
        // Runs once per frame, also after an empty event list, because such frames are where a tap
        // must have ended and the counts must be back at zero.
        const FrameInput input = translator.finishFrame();
        EXPECT_EQ(input.leftButtonDown, frame.reads.down);
        EXPECT_EQ(input.mouseX, frame.reads.x);
        EXPECT_EQ(input.mouseY, frame.reads.y);
        EXPECT_EQ(input.newWorldKeyPresses, frame.reads.newWorldKeyPresses);
        EXPECT_EQ(input.closeRequested, frame.reads.close);
    }
}

INSTANTIATE_TEST_SUITE_P(Events, InputTranslation, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TranslationCase>& info) { return info.param.name; });

}  // namespace
}  // namespace veltrisa
