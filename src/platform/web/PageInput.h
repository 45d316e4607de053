#pragma once

#include <cstdint>

#include "platform/WindowEvent.h"

namespace veltrisa::web {

// The page shows the game's canvas at whatever CSS size fits it, whole
// multiples of the game's pixels or, on a small screen, less than one. A
// pointer position on the canvas, in CSS pixels from its top-left corner
// along one axis, is the game pixel it lies on: `shownExtent` CSS pixels
// show `gameExtent` game pixels. Positions left of or above the canvas read
// as negative (-1 just outside), as a desktop window's pointer does; a
// canvas not shown at all (zero extent) reads as -1.
std::int32_t pageToGamePixel(double offset, double shownExtent, unsigned gameExtent);

// A pointer event as the page hands it over (the mouse, a finger and a pen
// alike), field for field.
struct PagePointerEvent {
    // Numbered as the page's script sends them (WebPort.cpp).
    enum class Type : std::uint8_t { Down, Move, Up, Cancel, LostCapture };
    Type type = Type::Move;
    std::int32_t pointerId = 0;
    bool isPrimary = true;
    // The buttons held once the event has happened: 1 the main one (a
    // mouse's left, a finger or a pen's tip touching), 2 the secondary (a
    // right button, a pen's barrel button), 4 the middle one, ...
    std::int32_t buttons = 0;
    // CSS pixels from the canvas's top-left corner, and its shown size.
    double x = 0.0;
    double y = 0.0;
    double shownWidth = 0.0;
    double shownHeight = 0.0;
};

// The page's pointer events as the game's window events. The left button's
// level is read from `buttons` on every event: a button that changes while
// another is held comes as a move, not as a press or release of its own.
// One pointer plays: the primary one (a second finger never does), and
// while it holds the button, no other. Only a pointer that went down on the
// game presses it: one dragged onto the game with the button already held
// (from the page's new-world control, or from outside the page) moves over
// it until it is let go and pressed again. A cancel, or the page losing the
// pointer's capture, while it holds the button takes the press back, so
// that it never acts; a button still held then presses nothing until it is
// let go.
class PagePointer {
public:
    // False for an event the game has no use for; otherwise `out` is the
    // game's event, and the page keeps the browser from acting on it
    // (and captures the pointer on a press).
    bool read(const PagePointerEvent& event, WindowEvent& out);

    // The page lost the focus or was hidden: a release may never come, and
    // the game lets go of its button then. What was held is forgotten too,
    // so that the next press is one, even with no move before it (a tap).
    void reset();

private:
    // The pointer that went down on the game and has not come up since, nor
    // been cancelled: the only one that can press.
    bool down_ = false;
    std::int32_t downId_ = 0;
    // Whether that pointer holds the left button for the game.
    bool held_ = false;
};

// A key as the page names it, as the game's key: `key` is what it means on
// the player's layout ("ArrowUp", "n", " ", "F5"), `code` where it sits on
// the keyboard ("Numpad8", "Digit1"). The arrows, and the keypad's 8, 2, 4
// and 6 by where they sit, NumLock on or off; Enter (the keypad's too),
// Space and Escape; the main row's 1 to 5 by where they sit, whatever the
// layout prints on them; N by its meaning; F5. With Ctrl, Alt or the
// system key held, F5 alone is the game's: the browser's and the system's
// shortcuts keep the rest. Every other key is Other, which the game never
// takes, and the page leaves to the browser.
WindowEvent::Key pageKey(const char* key, const char* code, const KeyModifiers& modifiers);

// One controller as the Gamepad API shows it at one animation frame, in its
// standard mapping: a pad with another mapping, or none in its place, is
// not connected.
struct PagePadState {
    bool connected = false;
    // Bit i: button i is pressed (0 A, 1 B, 2 X, 3 Y, 4 and 5 the
    // shoulders, 8 Back, 9 Start, 12 to 15 the D-pad's up, down, left and
    // right, ...).
    std::uint32_t buttons = 0;
    // The left stick's axes 0 and 1, -1 to 1, y growing downwards.
    double stickX = 0.0;
    double stickY = 0.0;
};

// What changed on a controller since the page last looked, as the game's
// events, in order.
struct PadEvents {
    // Eight buttons, two directions and a disconnection at most.
    static constexpr int Capacity = 12;
    WindowEvent events[Capacity] = {};
    int count = 0;

    void add(const WindowEvent& event) {
        if (count < Capacity) {
            events[count++] = event;
        }
    }
};

// The page's controllers as the game's events. The page looks at each
// once an animation frame; what changed since the last look becomes a
// press or release of a button of the common layout (the standard
// mapping's 0 to 5, 8 and 9; the triggers, the sticks' buttons and the
// centre one are not the game's), the D-pad's direction when its four
// buttons point elsewhere, the left stick's when it moved by a hundredth,
// and a disconnection when the pad is gone (the game lets go of all it
// held). Pads are numbered as the page numbers them, 0 to 7.
class PagePads {
public:
    PadEvents read(int pad, const PagePadState& now);

private:
    PagePadState last_[WindowEvent::PadCount] = {};
};

}  // namespace veltrisa::web
