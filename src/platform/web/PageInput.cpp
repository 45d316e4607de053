#include "platform/web/PageInput.h"

#include <cmath>
#include <cstring>

#include "platform/WindowSettings.h"

namespace veltrisa::web {

std::int32_t pageToGamePixel(double offset, double shownExtent, unsigned gameExtent) {
    if (!(shownExtent > 0.0) || !std::isfinite(offset)) {
        return -1;
    }
    // Rounded down, so that the left half of a game pixel and its right
    // half read alike and just outside is -1, never 0. Held far outside
    // (a captured pointer dragged across the page) stays in range.
    const double pixel = std::floor(offset * static_cast<double>(gameExtent) / shownExtent);
    constexpr double Farthest = 1 << 20;
    return static_cast<std::int32_t>(std::fmax(-Farthest, std::fmin(Farthest, pixel)));
}

bool PagePointer::read(const PagePointerEvent& event, WindowEvent& out) {
    using Type = PagePointerEvent::Type;
    const bool ours = down_ && event.pointerId == downId_;
    if (!event.isPrimary || (held_ && !ours)) {
        return false;
    }
    if (event.type == Type::Cancel || event.type == Type::LostCapture) {
        // The page lets go of the capture after every release too. A button
        // still held then presses nothing until it is let go: the pointer
        // has to go down on the game again.
        down_ = down_ && !ours;
        if (!held_) {
            return false;
        }
        held_ = false;
        out = WindowEvent::buttonCancelled(WindowEvent::Button::Left);
        return true;
    }
    if (event.type == Type::Down) {
        down_ = true;
        downId_ = event.pointerId;
    }
    const std::int32_t x = pageToGamePixel(event.x, event.shownWidth, GameWindowSettings.width);
    const std::int32_t y = pageToGamePixel(event.y, event.shownHeight, GameWindowSettings.height);
    const bool left = (event.buttons & 1) != 0;
    if (left && !held_ && down_ && event.pointerId == downId_) {
        held_ = true;
        out = WindowEvent::buttonPressed(WindowEvent::Button::Left, x, y);
    } else if (!left && held_) {
        held_ = false;
        out = WindowEvent::buttonReleased(WindowEvent::Button::Left, x, y);
    } else {
        out = WindowEvent::pointerMoved(x, y);
    }
    if (event.type == Type::Up && event.pointerId == downId_) {
        down_ = false;
    }
    return true;
}

void PagePointer::reset() {
    down_ = false;
    held_ = false;
}

namespace {

bool same(const char* text, const char* wanted) { return text != nullptr && std::strcmp(text, wanted) == 0; }

struct NamedKey {
    const char* name;
    WindowEvent::Key key;
};

// By where they sit: the keypad's digits are its arrows whatever NumLock
// says, and the main row's digits are the panel's buttons on any layout.
constexpr NamedKey KeysByCode[] = {
    {"Numpad8", WindowEvent::Key::Up},        {"Numpad2", WindowEvent::Key::Down},
    {"Numpad4", WindowEvent::Key::Left},      {"Numpad6", WindowEvent::Key::Right},
    {"NumpadEnter", WindowEvent::Key::Enter}, {"Digit1", WindowEvent::Key::Digit1},
    {"Digit2", WindowEvent::Key::Digit2},     {"Digit3", WindowEvent::Key::Digit3},
    {"Digit4", WindowEvent::Key::Digit4},     {"Digit5", WindowEvent::Key::Digit5},
};

// By what they mean.
constexpr NamedKey KeysByMeaning[] = {
    {"ArrowUp", WindowEvent::Key::Up},
    {"ArrowDown", WindowEvent::Key::Down},
    {"ArrowLeft", WindowEvent::Key::Left},
    {"ArrowRight", WindowEvent::Key::Right},
    {"Enter", WindowEvent::Key::Enter},
    {" ", WindowEvent::Key::Space},
    {"Escape", WindowEvent::Key::Escape},
    {"n", WindowEvent::Key::N},
    {"N", WindowEvent::Key::N},
    {"F5", WindowEvent::Key::F5},
};

}  // namespace

WindowEvent::Key pageKey(const char* key, const char* code, const KeyModifiers& modifiers) {
    WindowEvent::Key found = WindowEvent::Key::Other;
    for (const NamedKey& named : KeysByCode) {
        if (same(code, named.name)) {
            found = named.key;
        }
    }
    for (const NamedKey& named : KeysByMeaning) {
        if (found == WindowEvent::Key::Other && same(key, named.name)) {
            found = named.key;
        }
    }
    const bool shortcut = modifiers.control || modifiers.alt || modifiers.system;
    return shortcut && found != WindowEvent::Key::F5 ? WindowEvent::Key::Other : found;
}

namespace {

using PadButton = WindowEvent::PadButton;

// The standard mapping's buttons the game reads, by their number there.
struct MappedButton {
    int bit;
    PadButton button;
};
constexpr MappedButton PadButtons[] = {
    {0, PadButton::South},        {1, PadButton::East},          {2, PadButton::West},   {3, PadButton::North},
    {4, PadButton::LeftShoulder}, {5, PadButton::RightShoulder}, {8, PadButton::Select}, {9, PadButton::Start},
};
constexpr int DpadUp = 12;
constexpr int DpadDown = 13;
constexpr int DpadLeft = 14;
constexpr int DpadRight = 15;

bool held(std::uint32_t buttons, int bit) { return ((buttons >> bit) & 1U) != 0; }

std::int32_t dpadAxis(std::uint32_t buttons, int less, int more) {
    return (held(buttons, more) ? 100 : 0) - (held(buttons, less) ? 100 : 0);
}

// An axis as hundredths, rounded, within -100 to 100; an axis the browser
// could not read rests at 0.
std::int32_t stickAxis(double axis) {
    if (!std::isfinite(axis)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::lround(std::fmax(-1.0, std::fmin(1.0, axis)) * 100.0));
}

}  // namespace

PadEvents PagePads::read(int pad, const PagePadState& now) {
    PadEvents out;
    if (pad < 0 || pad >= WindowEvent::PadCount) {
        return out;
    }
    const auto number = static_cast<std::uint8_t>(pad);
    PagePadState& last = last_[pad];
    if (!now.connected) {
        if (last.connected) {
            out.add(WindowEvent::padDisconnected(number));
        }
        last = PagePadState{};
        return out;
    }
    for (const MappedButton& mapped : PadButtons) {
        const bool down = held(now.buttons, mapped.bit);
        if (down != held(last.buttons, mapped.bit)) {
            out.add(down ? WindowEvent::padButtonPressed(number, mapped.button)
                         : WindowEvent::padButtonReleased(number, mapped.button));
        }
    }
    const std::int32_t dpadX = dpadAxis(now.buttons, DpadLeft, DpadRight);
    const std::int32_t dpadY = dpadAxis(now.buttons, DpadUp, DpadDown);
    if (dpadX != dpadAxis(last.buttons, DpadLeft, DpadRight) || dpadY != dpadAxis(last.buttons, DpadUp, DpadDown)) {
        out.add(WindowEvent::padDirection(number, WindowEvent::PadSource::Dpad, dpadX, dpadY));
    }
    const std::int32_t stickX = stickAxis(now.stickX);
    const std::int32_t stickY = stickAxis(now.stickY);
    if (stickX != stickAxis(last.stickX) || stickY != stickAxis(last.stickY)) {
        out.add(WindowEvent::padDirection(number, WindowEvent::PadSource::LeftStick, stickX, stickY));
    }
    last = now;
    return out;
}

}  // namespace veltrisa::web
