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
        KeyPressed,
        FocusLost,
        FocusGained,
        CloseRequested,
    };
    enum class Button : std::uint8_t { Left, Right, Middle, Other };
    enum class Key : std::uint8_t { F5, Other };
    using Modifiers = KeyModifiers;

    Kind kind = Kind::FocusGained;
    // Window pixels, for pointer and button events.
    std::int32_t x = 0;
    std::int32_t y = 0;
    Button button = Button::Other;
    Key key = Key::Other;
    Modifiers modifiers = {};

    static constexpr WindowEvent pointerMoved(std::int32_t x, std::int32_t y) {
        return {Kind::PointerMoved, x, y, Button::Other, Key::Other, {}};
    }
    static constexpr WindowEvent buttonPressed(Button button, std::int32_t x, std::int32_t y) {
        return {Kind::ButtonPressed, x, y, button, Key::Other, {}};
    }
    static constexpr WindowEvent buttonReleased(Button button, std::int32_t x, std::int32_t y) {
        return {Kind::ButtonReleased, x, y, button, Key::Other, {}};
    }
    static constexpr WindowEvent buttonCancelled(Button button) {
        return {Kind::ButtonCancelled, 0, 0, button, Key::Other, {}};
    }
    static constexpr WindowEvent keyPressed(Key key, Modifiers modifiers = {}) {
        return {Kind::KeyPressed, 0, 0, Button::Other, key, modifiers};
    }
    static constexpr WindowEvent focusLost() { return {Kind::FocusLost, 0, 0, Button::Other, Key::Other, {}}; }
    static constexpr WindowEvent focusGained() { return {Kind::FocusGained, 0, 0, Button::Other, Key::Other, {}}; }
    static constexpr WindowEvent closeRequested() {
        return {Kind::CloseRequested, 0, 0, Button::Other, Key::Other, {}};
    }
};

}  // namespace veltrisa
