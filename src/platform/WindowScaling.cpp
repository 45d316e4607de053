#include "platform/WindowScaling.h"

namespace veltrisa {

WindowSettings windowSettingsAt(const WindowSettings& settings, int scale) {
    WindowSettings scaled = settings;
    scaled.width *= static_cast<unsigned>(scale);
    scaled.height *= static_cast<unsigned>(scale);
    return scaled;
}

std::int32_t toGamePixel(std::int32_t windowPixel, int scale) {
    // Division that rounds down, not towards zero.
    const std::int32_t quotient = windowPixel / scale;
    return (windowPixel % scale != 0 && windowPixel < 0) ? quotient - 1 : quotient;
}

WindowEvent inGamePixels(WindowEvent event, int scale) {
    using Kind = WindowEvent::Kind;
    // Only the pointer's events carry window pixels: a controller's
    // direction is a share of its full throw at every scale.
    if (event.kind == Kind::PointerMoved || event.kind == Kind::ButtonPressed || event.kind == Kind::ButtonReleased) {
        event.x = toGamePixel(event.x, scale);
        event.y = toGamePixel(event.y, scale);
    }
    return event;
}

}  // namespace veltrisa
