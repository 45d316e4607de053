// The page shows the canvas at any CSS size; a pointer on it must land on
// the game pixel under it, whatever that size, and outside it where the
// desktop's window would say outside. The left button is what the page's
// `buttons` says, whatever order buttons go down and up in; one pointer
// plays, only a pointer that went down on the game presses it, a press taken
// back never stays down, and once the page is left nothing held is left
// over. The game's keys are read by meaning or by place, and a browser's
// shortcut is never one; a controller's changes become the game's events.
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

using Key = WindowEvent::Key;

struct KeyCase {
    const char* key;
    const char* code;
    KeyModifiers modifiers;
    Key game;
};

constexpr KeyModifiers None{};
constexpr KeyModifiers Shift{true, false, false, false};
constexpr KeyModifiers Control{false, true, false, false};
constexpr KeyModifiers Alt{false, false, true, false};
constexpr KeyModifiers System{false, false, false, true};

const KeyCase KeyCases[] = {
    {"ArrowUp", "ArrowUp", None, Key::Up},
    {"ArrowDown", "ArrowDown", None, Key::Down},
    {"ArrowLeft", "ArrowLeft", None, Key::Left},
    {"ArrowRight", "ArrowRight", Shift, Key::Right},
    // The keypad's arrows, NumLock on (digits) and off (arrows alike).
    {"8", "Numpad8", None, Key::Up},
    {"ArrowUp", "Numpad8", None, Key::Up},
    {"2", "Numpad2", None, Key::Down},
    {"4", "Numpad4", None, Key::Left},
    {"ArrowRight", "Numpad6", None, Key::Right},
    {"5", "Numpad5", None, Key::Other},
    {"Clear", "Numpad5", None, Key::Other},
    {"Enter", "Enter", None, Key::Enter},
    {"Enter", "NumpadEnter", None, Key::Enter},
    {" ", "Space", None, Key::Space},
    {"Escape", "Escape", None, Key::Escape},
    // The main row's digits wherever a layout puts its digits: a French
    // keyboard's 1 is "&" unshifted.
    {"1", "Digit1", None, Key::Digit1},
    {"&", "Digit1", None, Key::Digit1},
    {"5", "Digit5", Shift, Key::Digit5},
    {"6", "Digit6", None, Key::Other},
    {"8", "Digit8", None, Key::Other},
    // N by its meaning: where a layout puts it, in either case.
    {"n", "KeyN", None, Key::N},
    {"N", "KeyN", Shift, Key::N},
    {"n", "KeyB", None, Key::N},
    {",", "KeyN", None, Key::Other},
    {"F5", "F5", None, Key::F5},
    {"F5", "F5", Control, Key::F5},
    {"F5", "F5", Shift, Key::F5},
    // The browser's and the system's shortcuts stay theirs.
    {"n", "KeyN", Control, Key::Other},
    {"ArrowLeft", "ArrowLeft", Alt, Key::Other},
    {"1", "Digit1", System, Key::Other},
    {"Enter", "Enter", Control, Key::Other},
    {"Tab", "Tab", None, Key::Other},
    {"Tab", "Tab", Shift, Key::Other},
    {"F4", "F4", None, Key::Other},
    {"f5", "KeyF", None, Key::Other},
    {"", "", None, Key::Other},
    {nullptr, nullptr, None, Key::Other},
};

TEST(PageInput, TheGamesKeysByMeaningOrPlaceAndNoShortcutButF5) {
    for (const KeyCase& c : KeyCases) {
        EXPECT_EQ(pageKey(c.key, c.code, c.modifiers), c.game)
            << (c.key != nullptr ? c.key : "(none)") << " at " << (c.code != nullptr ? c.code : "(none)");
    }
}

// A controller's looks, frame after frame, and the game's events from each:
// "press South", "release Select", "dpad 0 -100", "stick 50 0",
// "disconnected", joined by ", ", or "-" for none.
struct PadLook {
    bool connected;
    std::uint32_t buttons;
    double x;
    double y;
    const char* game;
};

struct PadSequence {
    const char* what;
    int pad;
    std::vector<PadLook> looks;
};

std::ostream& operator<<(std::ostream& out, const PadSequence& s) { return out << s.what; }

constexpr std::uint32_t button(int number) { return 1U << number; }
constexpr std::uint32_t A = button(0);
constexpr std::uint32_t B = button(1);
constexpr std::uint32_t X = button(2);
constexpr std::uint32_t Y = button(3);
constexpr std::uint32_t LB = button(4);
constexpr std::uint32_t RB = button(5);
constexpr std::uint32_t Triggers = button(6) | button(7);
constexpr std::uint32_t Back = button(8);
constexpr std::uint32_t Start = button(9);
constexpr std::uint32_t Sticks = button(10) | button(11);
constexpr std::uint32_t Up = button(12);
constexpr std::uint32_t Down = button(13);
constexpr std::uint32_t Left = button(14);
constexpr std::uint32_t Right = button(15);
constexpr std::uint32_t Centre = button(16);

const PadSequence PadSequences[] = {
    {"every button of the common layout, pressed and let go",
     0,
     {{true, 0, 0, 0, "-"},
      {true, A, 0, 0, "press South"},
      {true, A | B | X | Y, 0, 0, "press East, press West, press North"},
      {true, LB | RB | Back | Start, 0, 0,
       "release South, release East, release West, release North, press LeftShoulder, press RightShoulder, "
       "press Select, press Start"},
      {true, LB | RB | Back | Start, 0, 0, "-"},
      {true, 0, 0, 0, "release LeftShoulder, release RightShoulder, release Select, release Start"}}},
    {"the triggers, the sticks' buttons and the centre one are not the game's",
     1,
     {{true, Triggers | Sticks | Centre, 0, 0, "-"}, {true, 0, 0, 0, "-"}}},
    {"the D-pad's buttons as one direction, diagonals too",
     0,
     {{true, Up, 0, 0, "dpad 0 -100"},
      {true, Up | Right, 0, 0, "dpad 100 -100"},
      {true, Right, 0, 0, "dpad 100 0"},
      {true, Right | Left, 0, 0, "dpad 0 0"},
      {true, Down | A, 0, 0, "press South, dpad 0 100"},
      {true, Down, 0, 0, "release South"},
      {true, 0, 0, 0, "dpad 0 0"}}},
    {"the left stick in hundredths, sent as it moves, its edge and faults kept in range",
     2,
     {{true, 0, 0.004, -0.004, "-"},
      {true, 0, 0.5, 0, "stick 50 0"},
      {true, 0, 0.504, 0.001, "-"},
      {true, 0, -1.5, 0.996, "stick -100 100"},
      {true, 0, std::numeric_limits<double>::quiet_NaN(), 1, "stick 0 100"},
      {true, 0, 0, 0, "stick 0 0"}}},
    // Pulled out with a direction and a button held: the game lets go of
    // all of it; plugged in again, what it holds then is new.
    {"pulled out holding a direction, plugged in again holding A",
     3,
     {{true, Left | A, -0.9, 0, "press South, dpad -100 0, stick -90 0"},
      {false, 0, 0, 0, "disconnected"},
      {false, 0, 0, 0, "-"},
      {true, A, 0, 0, "press South"}}},
    {"a pad plugged in during play works from its first look",
     7,
     {{false, 0, 0, 0, "-"}, {true, Down, 0, 0, "dpad 0 100"}, {true, 0, 0, 0, "dpad 0 0"}}},
    {"a pad numbered beyond the eight is never the game's", 8, {{true, A, 0, 0, "-"}, {false, 0, 0, 0, "-"}}},
};

std::string padEvent(const WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    static const char* const buttons[] = {"South",         "East",   "West",  "North", "LeftShoulder",
                                          "RightShoulder", "Select", "Start", "Other"};
    const std::string at = " " + std::to_string(event.x) + " " + std::to_string(event.y);
    switch (event.kind) {
        case Kind::PadButtonPressed: return std::string("press ") + buttons[static_cast<int>(event.padButton)];
        case Kind::PadButtonReleased: return std::string("release ") + buttons[static_cast<int>(event.padButton)];
        case Kind::PadDirection: return (event.padSource == WindowEvent::PadSource::Dpad ? "dpad" : "stick") + at;
        case Kind::PadDisconnected: return "disconnected";
        default: return "not a controller's event";
    }
}

class PadSequenceTest : public ::testing::TestWithParam<PadSequence> {};

TEST_P(PadSequenceTest, WhatChangedOnTheControllerIsTheGamesEvent) {
    PagePads pads;
    int number = 0;
    for (const PadLook& look : GetParam().looks) {
        ++number;
        PagePadState state;
        state.connected = look.connected;
        state.buttons = look.buttons;
        state.stickX = look.x;
        state.stickY = look.y;
        const PadEvents events = pads.read(GetParam().pad, state);
        std::string taken;
        for (int i = 0; i < events.count; ++i) {
            EXPECT_EQ(events.events[i].pad, GetParam().pad) << "look " << number;
            taken += (i > 0 ? ", " : "") + padEvent(events.events[i]);
        }
        EXPECT_EQ(taken.empty() ? "-" : taken, look.game) << "look " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(PageInput, PadSequenceTest, ::testing::ValuesIn(PadSequences));

TEST(PageInput, EachControllerIsReadApart) {
    PagePads pads;
    PagePadState holding;
    holding.connected = true;
    holding.buttons = A;
    EXPECT_EQ(pads.read(0, holding).count, 1);
    EXPECT_EQ(pads.read(1, holding).count, 1);
    EXPECT_EQ(pads.read(0, holding).count, 0);
    const PadEvents gone = pads.read(1, PagePadState{});
    ASSERT_EQ(gone.count, 1);
    EXPECT_EQ(gone.events[0].kind, WindowEvent::Kind::PadDisconnected);
    EXPECT_EQ(gone.events[0].pad, 1);
    EXPECT_EQ(pads.read(0, holding).count, 0);
}

}  // namespace
}  // namespace veltrisa::web
