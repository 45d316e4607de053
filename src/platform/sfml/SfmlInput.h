#pragma once

// What the backend makes of SFML's keys and game controllers, alike on every
// version from 2.5 to 3: the names of the keys, joysticks and axes it reads
// are the same on all of them, so only the unpacking of an event differs
// (Sfml2.cpp, Sfml3.cpp).

#include <cstdint>

#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>

#include "platform/WindowEvent.h"

namespace veltrisa::sfml {

// The game's name for a key. The numeric keypad's 8, 2, 4 and 6 are the
// arrows whether NumLock is on or off: on X11 SFML names each keypad key
// by its keysym without NumLock (KP_Up is Numpad8 either way), and on
// Windows NumLock on gives Numpad8 and off gives Up itself. The keypad's
// Enter is Enter everywhere.
WindowEvent::Key keyOf(sf::Keyboard::Key key);

// A controller button by SFML's number, in the order Xbox-style (XInput)
// controllers give on both systems the game runs on: Linux's joystick
// driver numbers them A, B, X, Y, LB, RB, Back, Start, and on Windows SFML
// reads them through DirectInput, which numbers an XInput controller the
// same way. Other controllers may number theirs otherwise.
WindowEvent::PadButton padButtonOf(unsigned int button);

// Whether the D-pad's vertical axis (PovY) grows towards up. SFML reads a
// hat on Windows as an angle from north and gives up as +100; on Linux it
// passes the driver's value on, where down is +100.
#ifdef _WIN32
constexpr bool PovYGrowsUpwards = true;
#else
constexpr bool PovYGrowsUpwards = false;
#endif

// The game's events for SFML's joystick events. SFML reports a controller's
// axes one at a time, and the game wants each direction source's x and y
// together, so this keeps the last of each for every controller. Each call
// is false when the event means nothing to the game: a controller numbered
// beyond the game's count, an axis other than the left stick's X and Y and
// the D-pad's PovX and PovY.
class PadEvents {
public:
    explicit PadEvents(bool povYGrowsUpwards = PovYGrowsUpwards) : povYGrowsUpwards_(povYGrowsUpwards) {}

    bool button(unsigned int joystick, unsigned int button, bool pressed, WindowEvent& out) const;
    // `position` from -100 to 100, as SFML gives it.
    bool moved(unsigned int joystick, sf::Joystick::Axis axis, float position, WindowEvent& out);
    // A new controller's sources rest at the centre; the game needs no
    // event for it, since one that sends events works at once.
    void connected(unsigned int joystick);
    bool disconnected(unsigned int joystick, WindowEvent& out);

private:
    struct Point {
        std::int32_t x = 0;
        std::int32_t y = 0;
    };
    // [joystick][source], sources in WindowEvent::PadSource order.
    Point points_[WindowEvent::PadCount][2] = {};
    bool povYGrowsUpwards_;
};

}  // namespace veltrisa::sfml
