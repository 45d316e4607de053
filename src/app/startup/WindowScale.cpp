/*
 * Steps a requested window scale down until the scaled window fits the desktop, and words the
 * message about it.
 */
#include "app/startup/WindowScale.h"

#include <ostream>

#include "platform/WindowScaling.h"

namespace veltrisa {

ScaleChoice chooseScale(int requested, unsigned desktopWidth, unsigned desktopHeight) {
    ScaleChoice choice;
    choice.scale = requested;
    // Both sides must fit: for an 800 by 480 window on a 1920 by 1080 desktop, 3 gives 2400 by
    // 1440, so 2 is taken and lowered is set.
    while (choice.scale > SmallestScale) {
        const WindowSettings window = windowSettingsAt(GameWindowSettings, choice.scale);
        if (window.width <= desktopWidth && window.height <= desktopHeight) break;
        --choice.scale;
        choice.lowered = true;
    }
    return choice;
}

void reportLoweredScale(std::ostream& out, int requested, int chosen, unsigned desktopWidth, unsigned desktopHeight) {
    const WindowSettings asked = windowSettingsAt(GameWindowSettings, requested);
    out << "veltrisa: a " << asked.width << "x" << asked.height << " window (scale " << requested
        << ") does not fit the " << desktopWidth << "x" << desktopHeight << " desktop; using scale " << chosen << '\n';
}

}  // namespace veltrisa
