#include "WindowScale.h"

namespace veltrisa {

namespace {
bool fits(int scale, unsigned desktopWidth, unsigned desktopHeight) {
    return static_cast<unsigned>(GameWidth * scale) <= desktopWidth &&
           static_cast<unsigned>(GameHeight * scale) <= desktopHeight;
}
}  // namespace

ScaleChoice chooseScale(int requested, unsigned desktopWidth, unsigned desktopHeight) {
    ScaleChoice choice;
    choice.scale = requested;
    while (choice.scale > SmallestScale && !fits(choice.scale, desktopWidth, desktopHeight)) {
        --choice.scale;
        choice.lowered = true;
    }
    return choice;
}

std::int32_t toGamePixel(std::int32_t windowPixel, int scale) {
    // Division that rounds down, not towards zero.
    const std::int32_t quotient = windowPixel / scale;
    return (windowPixel % scale != 0 && windowPixel < 0) ? quotient - 1 : quotient;
}

}  // namespace veltrisa
