#pragma once

#include <cstdint>

namespace veltrisa {

// The modifier keys held with a key press.
struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool system = false;
};

// One event of the game's window as plain data: what the window layer reads
// off the windowing system, in the few terms the game cares about. Events the
// game has no use for (resizes, wheel, text, ...) never become one.
struct WindowEvent {
    enum class Kind : std::uint8_t {
        PointerMoved,
        ButtonPressed,
        ButtonReleased,
        // The platform took a press back (a touch the browser kept for a
        // gesture of its own): the button is up, and the press never acts.
        ButtonCancelled,
        // Every key press the system sends, its own repeats of a held key
        // among them; the release tells a repeat from a new press.
        KeyPressed,
        KeyReleased,
        // A game controller, by its number (`pad`, 0 to PadCount - 1): a
        // button of the common layout went down or up, or one of its two
        // direction sources (the D-pad, the left stick) now points at
        // (x, y), each -100 to 100, y growing downwards.
        PadButtonPressed,
        PadButtonReleased,
        PadDirection,
        // The controller is gone: whatever it held is let go.
        PadDisconnected,
        FocusLost,
        FocusGained,
        CloseRequested,
    };
    enum class Button : std::uint8_t { Left, Right, Middle, Other };
    // The keys the game reads. A backend names the numeric keypad's 8, 2, 4
    // and 6 as the arrows (NumLock on or off) and its Enter as Enter; the
    // digits are the main row's.
    enum class Key : std::uint8_t {
        F5,
        N,
        Up,
        Down,
        Left,
        Right,
        Enter,
        Space,
        Escape,
        Digit1,
        Digit2,
        Digit3,
        Digit4,
        Digit5,
        Other,
    };
    // A controller's buttons by place, as the common layout has them: the
    // face buttons by compass point (South is Xbox's A, East its B), the
    // shoulders, and the two small middle buttons (Select is Back or View,
    // Start is Start or Menu).
    enum class PadButton : std::uint8_t {
        South,
        East,
        West,
        North,
        LeftShoulder,
        RightShoulder,
        Select,
        Start,
        Other,
    };
    enum class PadSource : std::uint8_t { Dpad, LeftStick };
    static constexpr int PadCount = 8;
    using Modifiers = KeyModifiers;

    Kind kind = Kind::FocusGained;
    // Window pixels, for pointer and button events; for PadDirection, where
    // the source points.
    std::int32_t x = 0;
    std::int32_t y = 0;
    Button button = Button::Other;
    Key key = Key::Other;
    Modifiers modifiers = {};
    std::uint8_t pad = 0;
    PadButton padButton = PadButton::Other;
    PadSource padSource = PadSource::Dpad;

    static constexpr WindowEvent pointerMoved(std::int32_t x, std::int32_t y) { return of(Kind::PointerMoved, x, y); }
    static constexpr WindowEvent buttonPressed(Button button, std::int32_t x, std::int32_t y) {
        WindowEvent e = of(Kind::ButtonPressed, x, y);
        e.button = button;
        return e;
    }
    static constexpr WindowEvent buttonReleased(Button button, std::int32_t x, std::int32_t y) {
        WindowEvent e = of(Kind::ButtonReleased, x, y);
        e.button = button;
        return e;
    }
    static constexpr WindowEvent buttonCancelled(Button button) {
        WindowEvent e = of(Kind::ButtonCancelled);
        e.button = button;
        return e;
    }
    static constexpr WindowEvent keyPressed(Key key, Modifiers modifiers = {}) {
        WindowEvent e = of(Kind::KeyPressed);
        e.key = key;
        e.modifiers = modifiers;
        return e;
    }
    static constexpr WindowEvent keyReleased(Key key) {
        WindowEvent e = of(Kind::KeyReleased);
        e.key = key;
        return e;
    }
    static constexpr WindowEvent padButtonPressed(std::uint8_t pad, PadButton padButton) {
        WindowEvent e = of(Kind::PadButtonPressed);
        e.pad = pad;
        e.padButton = padButton;
        return e;
    }
    static constexpr WindowEvent padButtonReleased(std::uint8_t pad, PadButton padButton) {
        WindowEvent e = of(Kind::PadButtonReleased);
        e.pad = pad;
        e.padButton = padButton;
        return e;
    }
    static constexpr WindowEvent padDirection(std::uint8_t pad, PadSource source, std::int32_t x, std::int32_t y) {
        WindowEvent e = of(Kind::PadDirection, x, y);
        e.pad = pad;
        e.padSource = source;
        return e;
    }
    static constexpr WindowEvent padDisconnected(std::uint8_t pad) {
        WindowEvent e = of(Kind::PadDisconnected);
        e.pad = pad;
        return e;
    }
    static constexpr WindowEvent focusLost() { return of(Kind::FocusLost); }
    static constexpr WindowEvent focusGained() { return of(Kind::FocusGained); }
    static constexpr WindowEvent closeRequested() { return of(Kind::CloseRequested); }

private:
    static constexpr WindowEvent of(Kind kind, std::int32_t x = 0, std::int32_t y = 0) {
        WindowEvent e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        return e;
    }
};

}  // namespace veltrisa
