// The keys' and controllers' events as each frame reads them: the commands
// in order, once per press for the keys that act, the arrows' repeats, a
// held direction's timing, and what a lost focus or a pulled-out controller
// lets go.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

#include "app/loop/InputTranslator.h"

namespace veltrisa {
namespace {

using Key = WindowEvent::Key;
using PadButton = WindowEvent::PadButton;
using PadSource = WindowEvent::PadSource;
using C = PlayerCommand;

// One step of a script: the events fed in and exactly what must come out. The command list is
// compared whole, so an extra command fails as surely as a missing one, and an empty list demands
// silence.
struct Frame {
    std::vector<WindowEvent> events;
    std::vector<PlayerCommand> commands;
    // Requests for a new world are counted apart from the commands and never appear among them. A
    // row that leaves this out demands 0.
    int newWorldPresses = 0;
};

struct TranslationCase {
    const char* name;
    std::vector<Frame> frames;
};

// gtest prints the parameter when a case fails; this gives it the case's name, where a type
// without a printer would show as raw bytes.
std::ostream& operator<<(std::ostream& out, const TranslationCase& c) { return out << c.name; }

WindowEvent down(Key k) { return WindowEvent::keyPressed(k); }
WindowEvent up(Key k) { return WindowEvent::keyReleased(k); }
// Rows that don't name a pad use pad 0. Pads 1, 2 and 7 are expected to work as well, and pad 8 to
// do nothing.
WindowEvent padDown(PadButton b, std::uint8_t pad = 0) { return WindowEvent::padButtonPressed(pad, b); }
WindowEvent padUp(PadButton b, std::uint8_t pad = 0) { return WindowEvent::padButtonReleased(pad, b); }
// Positive x points right and positive y down, so (0, -100) is up; 100 is full travel.
WindowEvent dpad(int x, int y, std::uint8_t pad = 0) { return WindowEvent::padDirection(pad, PadSource::Dpad, x, y); }
WindowEvent stick(int x, int y, std::uint8_t pad = 0) {
    return WindowEvent::padDirection(pad, PadSource::LeftStick, x, y);
}

// `count` frames with no events and no commands.
std::vector<Frame> quiet(int count) { return std::vector<Frame>(static_cast<std::size_t>(count)); }

// Strings runs of frames into one script, so that a case can mix written-out frames with quiet()
// stretches.
std::vector<Frame> join(std::initializer_list<std::vector<Frame>> parts) {
    std::vector<Frame> all;
    for (const std::vector<Frame>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Holds carry over from row to row. In the Enter and Space case, Enter's second down is a repeat
// and gives nothing, while Space has a hold of its own and still presses. The last row's first
// Space down is silent because Space has been held since the first row; only the down after its
// release counts. The focus case has no releases: the loss ahead of the two downs makes them fresh
// presses in that same frame. In the capacity case the three surplus Ups are gone for good, as the
// next frame reads just its Left.
const TranslationCase KeyCases[] = {
    {"ArrowsMoveAndEachRepeatMovesAgain",
     {{{down(Key::Up), down(Key::Right), down(Key::Down), down(Key::Left)}, {C::Up, C::Right, C::Down, C::Left}},
      {{down(Key::Right), down(Key::Right)}, {C::Right, C::Right}},
      {{up(Key::Right)}, {}}}},
    {"EnterAndSpacePressOncePerPress",
     {{{down(Key::Enter), down(Key::Enter), down(Key::Space)}, {C::Press, C::Press}},
      {{down(Key::Enter), down(Key::Space)}, {}},
      {{up(Key::Enter), down(Key::Enter)}, {C::Press}},
      {{down(Key::Space), up(Key::Space), down(Key::Space)}, {C::Press}}}},
    {"DigitsPressThePanelsButtonsOncePerPress",
     {{{down(Key::Digit1), down(Key::Digit2), down(Key::Digit3), down(Key::Digit4), down(Key::Digit5)},
       {C::PanelButton1, C::PanelButton2, C::PanelButton3, C::PanelButton4, C::PanelButton5}},
      {{down(Key::Digit3)}, {}},
      {{up(Key::Digit3), down(Key::Digit3)}, {C::PanelButton3}}}},
    {"EscapeCancelsOncePerPress",
     {{{down(Key::Escape), down(Key::Escape)}, {C::Cancel}}, {{up(Key::Escape), down(Key::Escape)}, {C::Cancel}}}},
    // F5 always counted every press, its repeats too; N counts the same.
    {"F5AndNAskForANewWorldEveryTime", {{{down(Key::F5), down(Key::N), down(Key::N)}, {}, 3}}},
    {"OtherKeysAndReleasesAloneDoNothing", {{{down(Key::Other), up(Key::Enter), up(Key::Other)}, {}}}},
    {"LostFocusLetsEveryKeyGo",
     {{{down(Key::Enter), down(Key::Escape)}, {C::Press, C::Cancel}},
      {{WindowEvent::focusLost(), down(Key::Enter), down(Key::Escape)}, {C::Press, C::Cancel}}}},
    {"CommandsBeyondTheFramesCapacityAreDropped",
     {{std::vector<WindowEvent>(FrameInput::CommandCapacity + 3, down(Key::Up)),
       std::vector<PlayerCommand>(FrameInput::CommandCapacity, C::Up)},
      {{down(Key::Left)}, {C::Left}}}},
};

// Counting the first move as frame 0, 17 quiet frames put the first repeat in frame 18, and 5 more
// each time put the next in 24 and 30. The wandering stick also repeats in 18, so its new reading
// in frame 9 must not restart the count. A new direction in frame 11 does restart it and repeats
// in 29. For the stick, 50 is not enough and 51 is; (60, 70) goes by y, and at (-60, -60) the axes
// tie and x wins.
const TranslationCase PadCases[] = {
    {"FaceButtonsAndShouldersActOncePerPress",
     {{{padDown(PadButton::South), padDown(PadButton::East), padDown(PadButton::LeftShoulder),
        padDown(PadButton::RightShoulder)},
       {C::Press, C::Cancel, C::FocusPrevious, C::FocusNext}},
      {{padDown(PadButton::South), padDown(PadButton::RightShoulder)}, {}},
      {{padUp(PadButton::South), padDown(PadButton::South)}, {C::Press}}}},
    {"SelectAsksForANewWorldAndStartDoesNothing",
     {{{padDown(PadButton::Select), padDown(PadButton::Start), padDown(PadButton::West), padDown(PadButton::North)},
       {},
       1},
      {{padDown(PadButton::Select)}, {}, 0},
      {{padUp(PadButton::Select), padDown(PadButton::Select)}, {}, 1}}},
    {"EachPadHoldsItsOwnButtons",
     {{{padDown(PadButton::South, 0), padDown(PadButton::South, 1), padDown(PadButton::South, 7)},
       {C::Press, C::Press, C::Press}},
      {{padDown(PadButton::South, 8)}, {}}}},
    {"TheDpadPointsTheWayTheArrowsDo",
     {{{dpad(0, -100)}, {C::Up}},
      {{dpad(100, 0)}, {C::Right}},
      {{dpad(0, 100)}, {C::Down}},
      {{dpad(-100, 0)}, {C::Left}},
      {{dpad(0, 0)}, {}}}},
    {"TheStickCountsBeyondHalfItsTravelOnItsLargerAxis",
     {{{stick(50, 0), stick(-50, 50), stick(40, -45)}, {}},
      {{stick(51, -30)}, {C::Right}},
      {{stick(60, 70)}, {C::Down}},
      {{stick(0, 0), stick(-60, -60)}, {C::Left}}}},
    {"AHeldDirectionMovesAtOnceAfterEighteenFramesThenEverySix", join({{{{dpad(0, -100)}, {C::Up}}},
                                                                       quiet(17),
                                                                       {{{}, {C::Up}}},
                                                                       quiet(5),
                                                                       {{{}, {C::Up}}},
                                                                       quiet(5),
                                                                       {{{}, {C::Up}}},
                                                                       {{{dpad(0, 0)}, {}}},
                                                                       quiet(30)})},
    {"TheStickWanderingWithinOneDirectionKeepsItsTiming",
     join({{{{stick(0, -100)}, {C::Up}}}, quiet(8), {{{stick(30, -80)}, {}}}, quiet(8), {{{}, {C::Up}}}})},
    {"ANewDirectionMovesAtOnceAndStartsItsOwnDelay",
     join({{{{dpad(0, -100)}, {C::Up}}}, quiet(10), {{{dpad(100, 0)}, {C::Right}}}, quiet(17), {{{}, {C::Right}}}})},
    {"TheDpadAndTheStickEachMove",
     {{{dpad(0, 100), stick(0, 100)}, {C::Down, C::Down}}, {{stick(0, 0), dpad(0, 0)}, {}}}},
    {"APadPulledOutWithADirectionHeldLetsItGo",
     join({{{{dpad(100, 0), stick(0, 100), padDown(PadButton::South)}, {C::Right, C::Down, C::Press}}},
           {{{WindowEvent::padDisconnected(0)}, {}}},
           quiet(40),
           {{{padDown(PadButton::South), dpad(100, 0)}, {C::Press, C::Right}}}})},
    {"APadPulledOutLeavesTheOthersHeld", join({{{{dpad(100, 0, 0), dpad(-100, 0, 1)}, {C::Right, C::Left}}},
                                               {{{WindowEvent::padDisconnected(0)}, {}}},
                                               quiet(16),
                                               {{{}, {C::Left}}}})},
    {"LostFocusLetsEveryPadGo", join({{{{dpad(100, 0, 2), padDown(PadButton::East, 2)}, {C::Right, C::Cancel}}},
                                      {{{WindowEvent::focusLost()}, {}}},
                                      quiet(40),
                                      {{{padDown(PadButton::East, 2)}, {C::Cancel}}}})},
    {"KeysAndPadsKeepTheirOrder",
     {{{down(Key::Right), padDown(PadButton::South), down(Key::Enter), dpad(-100, 0)},
       {C::Right, C::Press, C::Press, C::Left}}}},
};

// Holds nothing: each case makes its translator in the test body, so no held key leaks into the
// next case.
class CommandTranslation : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(CommandTranslation, EachFrameReadsItsCommandsInOrder) {
    // Shared by all frames of the case; a new one per frame would forget what is held and turn
    // repeats into presses.
    InputTranslator translator;
    int frameNumber = 0;
    for (const Frame& frame : GetParam().frames) {
        SCOPED_TRACE(::testing::Message() << "frame " << frameNumber++);
        for (const WindowEvent& event : frame.events) {
            translator.take(event);
        }
        // Runs once per frame, with or without events, because a held direction's repeats must
        // also come in frames that took none.
        const FrameInput input = translator.finishFrame();
        // Only the first commandCount entries belong to this frame.
        const std::vector<PlayerCommand> read(input.commands, input.commands + input.commandCount);
        EXPECT_EQ(read, frame.commands);
        EXPECT_EQ(input.newWorldKeyPresses, frame.newWorldPresses);
    }
}

// gtest wants these names unique within a table and free of spaces and punctuation, hence the
// run-together words.
std::string caseName(const ::testing::TestParamInfo<TranslationCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Keys, CommandTranslation, ::testing::ValuesIn(KeyCases), caseName);
INSTANTIATE_TEST_SUITE_P(Pads, CommandTranslation, ::testing::ValuesIn(PadCases), caseName);

}  // namespace
}  // namespace veltrisa
