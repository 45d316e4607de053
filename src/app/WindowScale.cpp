/*
 * Fits the game window to the desktop in whole-number scales and turns window pixels back into
 * game pixels. The choice and the report both take their sizes from windowSettingsAt.
 */
#include "WindowScale.h"

#include <ostream>

namespace veltrisa {

ScaleChoice chooseScale(int requested, unsigned desktopWidth, unsigned desktopHeight) {
    ScaleChoice choice;
    choice.scale = requested;
    // Asked for 3 on a 1920 by 1080 desktop, 2400 by 1440 is too large and 1600 by 960 fits, so 2
    // is returned as lowered.
    while (choice.scale > SmallestScale) {
        const WindowSettings window = windowSettingsAt(choice.scale);
        if (window.width <= desktopWidth && window.height <= desktopHeight) break;
        --choice.scale;
        choice.lowered = true;
    }
    return choice;
}

void reportLoweredScale(std::ostream& out, int requested, int chosen, unsigned desktopWidth, unsigned desktopHeight) {
    const WindowSettings asked = windowSettingsAt(requested);
    out << "veltrisa: a " << asked.width << "x" << asked.height << " window (scale " << requested
        << ") does not fit the " << desktopWidth << "x" << desktopHeight << " desktop; using scale " << chosen << '\n';
}

WindowSettings windowSettingsAt(int scale) {
    WindowSettings settings = GameWindowSettings;
    settings.width *= static_cast<unsigned>(scale);
    settings.height *= static_cast<unsigned>(scale);
    return settings;
}

std::int32_t toGamePixel(std::int32_t windowPixel, int scale) {
    // Division that rounds down, not towards zero.
    const std::int32_t quotient = windowPixel / scale;
    // At scale 2, -1 / 2 gives 0 with remainder -1, so the result becomes -1; -2 divides evenly
    // and stays -1.
    return (windowPixel % scale != 0 && windowPixel < 0) ? quotient - 1 : quotient;
}

WindowEvent inGamePixels(WindowEvent event, int scale) {
    event.x = toGamePixel(event.x, scale);
    event.y = toGamePixel(event.y, scale);
    return event;
}

}  // namespace veltrisa
