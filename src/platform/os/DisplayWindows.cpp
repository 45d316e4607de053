// The display on Windows: a window can always be asked for, and its scale
// is the display's dots per inch, 96 a step.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/os/DesktopScale.h"
#include "platform/os/Display.h"

namespace veltrisa {

bool displayAvailable(std::string&) { return true; }

int desktopPreferredScale() {
    // Unaware of the display's scale, a program is told 96 whatever it is
    // (and Windows blurs its window up instead); the window layer makes the
    // game aware anyway, so it asks first.
    SetProcessDPIAware();
    int dpi = 0;
    if (HDC screen = GetDC(nullptr)) {
        dpi = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
    }
    const int scale = scaleFromDpi(dpi);
    return scale > 0 ? scale : 1;
}

}  // namespace veltrisa
