// The page shows the canvas at any CSS size; a pointer on it must land on
// the game pixel under it, whatever that size, and outside it where the
// desktop's window would say outside. The left button is what the page's
// `buttons` says, whatever order buttons go down and up in; one pointer
// plays, only a pointer that went down on the game presses it, a press taken
// back never stays down, and once the page is left nothing held is left
// over. Only F5 is the game's key.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/web/PageInput.h"

namespace veltrisa::web {
namespace {

struct PointerCase {
    const char* what;
    double offset;  // CSS pixels from the canvas's left edge
    double shown;   // the canvas's CSS width
    std::int32_t gamePixel;
};

const PointerCase PointerCases[] = {
    {"the first pixel at 1x", 0.0, 800.0, 0},
    {"the last pixel at 1x", 799.99, 800.0, 799},
    {"the right half of a pixel at 1x", 10.5, 800.0, 10},
    {"both halves of a pixel shown 3 wide", 5.99, 2400.0, 1},
    {"the next pixel shown 3 wide", 6.0, 2400.0, 2},
    {"a pixel covering 2 device pixels at devicePixelRatio 1.5", 1.34, 1066.6666666666667, 1},
    {"shown at half size, below 1x", 399.6, 400.0, 799},
    {"just left of the canvas", -0.01, 800.0, -1},
    {"a pixel and a half left of a 2x canvas", -3.0, 1600.0, -2},
    {"just right of the canvas", 800.0, 800.0, 800},
    {"dragged far outside, captured", 1.0e12, 800.0, 1 << 20},
    {"dragged far the other way", -1.0e12, 800.0, -(1 << 20)},
    {"a canvas not shown at all", 5.0, 0.0, -1},
    {"a position the page could not say", std::numeric_limits<double>::quiet_NaN(), 800.0, -1},
};

TEST(PageInput, PointerLandsOnTheGamePixelUnderItAtEveryShownSize) {
    for (const PointerCase& c : PointerCases) {
        EXPECT_EQ(pageToGamePixel(c.offset, c.shown, 800), c.gamePixel) << c.what;
    }
    // The other axis by its own extent: 480 game pixels shown 960 high.
    EXPECT_EQ(pageToGamePixel(959.0, 960.0, 480), 479);
}

using T = PagePointerEvent::Type;

// What happens on the page: one of its pointer events, or the page losing
// the focus or being hidden (PageLeft), on which the port resets the pointer.
enum class Happening { Down, Move, Up, Cancel, LostCapture, PageLeft };
constexpr T PageEventTypes[] = {T::Down, T::Move, T::Up, T::Cancel, T::LostCapture};

// One step and what the game takes from it: "press x y", "release x y",
// "move x y", "cancel", or "-" for nothing.
struct PointerStep {
    Happening type;
    std::int32_t id;
    bool primary;
    std::int32_t buttons;
    double x;
    const char* game;
};

struct PointerSequence {
    const char* what;
    std::vector<PointerStep> steps;
};

std::ostream& operator<<(std::ostream& out, const PointerSequence& s) { return out << s.what; }

using H = Happening;
constexpr std::int32_t Mouse = 1;
constexpr std::int32_t Pen = 2;
constexpr std::int32_t Finger = 3;
constexpr std::int32_t SecondFinger = 4;
constexpr std::int32_t LaterFinger = 5;

const PointerSequence PointerSequences[] = {
    // A button that changes while another is held comes as a move.
    {"chord: left down, right down, left up, right up, then a click",
     {{H::Down, Mouse, true, 1, 10, "press 10 20"},
      {H::Move, Mouse, true, 3, 11, "move 11 20"},
      {H::Move, Mouse, true, 2, 12, "release 12 20"},
      {H::Up, Mouse, true, 0, 13, "move 13 20"},
      {H::LostCapture, Mouse, true, 0, 0, "-"},
      {H::Down, Mouse, true, 1, 14, "press 14 20"},
      {H::Up, Mouse, true, 0, 14, "release 14 20"},
      {H::LostCapture, Mouse, true, 0, 0, "-"}}},
    {"chord: right down, left down, right up, left up",
     {{H::Down, Mouse, true, 2, 10, "move 10 20"},
      {H::Move, Mouse, true, 3, 11, "press 11 20"},
      {H::Move, Mouse, true, 1, 12, "move 12 20"},
      {H::Up, Mouse, true, 0, 13, "release 13 20"}}},
    {"a pen's barrel button: no press hovering, none while the tip touches, and the tip lifted with it held",
     {{H::Down, Pen, true, 2, 10, "move 10 20"},
      {H::Up, Pen, true, 0, 10, "move 10 20"},
      {H::Down, Pen, true, 1, 11, "press 11 20"},
      {H::Move, Pen, true, 3, 12, "move 12 20"},
      {H::Move, Pen, true, 2, 13, "release 13 20"},
      {H::Up, Pen, true, 0, 13, "move 13 20"}}},
    // What the frame makes of a press and its cancel is the game's; here
    // the cancel must follow the press, whichever way the page says it.
    {"a touch cancelled at once, then a new touch",
     {{H::Down, Finger, true, 1, 10, "press 10 20"},
      {H::Cancel, Finger, true, 0, 10, "cancel"},
      {H::LostCapture, Finger, true, 0, 0, "-"},
      {H::Down, LaterFinger, true, 1, 30, "press 30 20"},
      {H::Up, LaterFinger, true, 0, 30, "release 30 20"}}},
    {"the capture lost while the button is held: no press until it is let go",
     {{H::Down, Mouse, true, 1, 10, "press 10 20"},
      {H::LostCapture, Mouse, true, 1, 10, "cancel"},
      {H::Move, Mouse, true, 1, 11, "move 11 20"},
      {H::Up, Mouse, true, 0, 12, "move 12 20"},
      {H::Down, Mouse, true, 1, 13, "press 13 20"}}},
    {"a second finger is never the game's, even once the first has lifted",
     {{H::Down, Finger, true, 1, 10, "press 10 20"},
      {H::Down, SecondFinger, false, 1, 50, "-"},
      {H::Move, SecondFinger, false, 1, 51, "-"},
      {H::Move, Finger, true, 1, 11, "move 11 20"},
      {H::Up, Finger, true, 0, 12, "release 12 20"},
      {H::Move, SecondFinger, false, 1, 52, "-"},
      {H::Up, SecondFinger, false, 0, 53, "-"}}},
    // The mouse and a finger are each primary of their kind.
    {"while the mouse holds the button, a finger plays no part",
     {{H::Down, Mouse, true, 1, 10, "press 10 20"},
      {H::Down, Finger, true, 1, 50, "-"},
      {H::Cancel, Finger, true, 0, 50, "-"},
      {H::Up, Mouse, true, 0, 11, "release 11 20"}}},
    // The button pressed elsewhere and held onto the game presses
    // nothing; once let go, a press there is one.
    {"a mouse dragged onto the game from the new-world control with the button held",
     {{H::Move, Mouse, true, 1, 10, "move 10 20"},
      {H::Move, Mouse, true, 1, 11, "move 11 20"},
      {H::Up, Mouse, true, 0, 12, "move 12 20"},
      {H::Down, Mouse, true, 1, 13, "press 13 20"},
      {H::Up, Mouse, true, 0, 13, "release 13 20"}}},
    {"a pen's tip dragged in from outside the page, its barrel button pressed on the way",
     {{H::Move, Pen, true, 1, 10, "move 10 20"},
      {H::Move, Pen, true, 3, 11, "move 11 20"},
      {H::Move, Pen, true, 1, 12, "move 12 20"},
      {H::Up, Pen, true, 0, 12, "move 12 20"}}},
    // A release that never came (the page lost the focus or was hidden
    // while the button was held): the next press is one, even a tap with
    // no move before it.
    {"the page left with the mouse held, then a click with no move before it",
     {{H::Down, Mouse, true, 1, 10, "press 10 20"},
      {H::PageLeft, 0, true, 0, 0, "-"},
      {H::Down, Mouse, true, 1, 10, "press 10 20"},
      {H::Up, Mouse, true, 0, 10, "release 10 20"}}},
    {"the page hidden under a finger, then a tap of another",
     {{H::Down, Finger, true, 1, 10, "press 10 20"},
      {H::PageLeft, 0, true, 0, 0, "-"},
      {H::Down, LaterFinger, true, 1, 30, "press 30 20"},
      {H::Up, LaterFinger, true, 0, 30, "release 30 20"}}},
};

std::string gameEvent(const WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    const std::string at = " " + std::to_string(event.x) + " " + std::to_string(event.y);
    const bool left = event.button == WindowEvent::Button::Left;
    switch (event.kind) {
        case Kind::PointerMoved: return "move" + at;
        case Kind::ButtonPressed: return (left ? "press" : "press of another button") + at;
        case Kind::ButtonReleased: return (left ? "release" : "release of another button") + at;
        case Kind::ButtonCancelled: return left ? "cancel" : "cancel of another button";
        default: return "not a pointer event";
    }
}

class PointerSequenceTest : public ::testing::TestWithParam<PointerSequence> {};

TEST_P(PointerSequenceTest, TheLeftButtonFollowsButtonsOfOnePointerThatWentDownOnTheGame) {
    PagePointer pointer;
    int number = 0;
    for (const PointerStep& step : GetParam().steps) {
        ++number;
        if (step.type == H::PageLeft) {
            pointer.reset();
            continue;
        }
        PagePointerEvent event;
        event.type = PageEventTypes[static_cast<int>(step.type)];
        event.pointerId = step.id;
        event.isPrimary = step.primary;
        event.buttons = step.buttons;
        event.x = step.x + 0.5;
        event.y = 20.5;
        event.shownWidth = 800.0;
        event.shownHeight = 480.0;
        WindowEvent out;
        const std::string taken = pointer.read(event, out) ? gameEvent(out) : "-";
        EXPECT_EQ(taken, step.game) << "step " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(PageInput, PointerSequenceTest, ::testing::ValuesIn(PointerSequences));

TEST(PageInput, OnlyF5IsTheGamesKey) {
    EXPECT_EQ(pageKey("F5"), WindowEvent::Key::F5);
    for (const char* other : {"F4", "F55", "f5", "5", "Enter", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(pageKey(other), WindowEvent::Key::Other) << (other != nullptr ? other : "(none)");
    }
}

}  // namespace
}  // namespace veltrisa::web
