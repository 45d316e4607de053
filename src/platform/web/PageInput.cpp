#include "platform/web/PageInput.h"

#include <cmath>
#include <cstring>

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

WindowEvent::Button pageButton(int button) {
    switch (button) {
        case 0: return WindowEvent::Button::Left;
        case 1: return WindowEvent::Button::Middle;
        case 2: return WindowEvent::Button::Right;
        default: return WindowEvent::Button::Other;
    }
}

WindowEvent::Key pageKey(const char* key) {
    return key != nullptr && std::strcmp(key, "F5") == 0 ? WindowEvent::Key::F5 : WindowEvent::Key::Other;
}

}  // namespace veltrisa::web
