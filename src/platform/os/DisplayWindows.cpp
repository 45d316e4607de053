// The display on Windows: its scale is the display's dots per inch, 96 a
// step. The executable's manifest makes the game aware of the display's
// scale from its start (an unaware program is told 96 whatever it is, and
// its window blurred up); whether a window can open at all is the backend's
// to find out, by making an OpenGL context.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "platform/os/DesktopScale.h"
#include "platform/os/Display.h"

namespace veltrisa {

int desktopPreferredScale() {
    int dpi = 0;
    if (HDC screen = GetDC(nullptr)) {
        dpi = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
    }
    const int scale = scaleFromDpi(dpi);
    return scale > 0 ? scale : 1;
}

}  // namespace veltrisa
