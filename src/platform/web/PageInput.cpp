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

WindowEvent::Key pageKey(const char* key) {
    return key != nullptr && std::strcmp(key, "F5") == 0 ? WindowEvent::Key::F5 : WindowEvent::Key::Other;
}

}  // namespace veltrisa::web
