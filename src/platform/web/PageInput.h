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

// A key the page names ("F5", "a", "Enter", ...) as the game's key.
WindowEvent::Key pageKey(const char* key);

}  // namespace veltrisa::web
