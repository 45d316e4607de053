// The display of an X11 desktop. A window needs a connection to the X
// server that DISPLAY names; opening one and closing it again is the only
// sure test. Its scale is what GTK desktops say in GDK_SCALE, else what the
// session's X resources say in Xft.dpi.
#include <X11/Xlib.h>

#include <cstdlib>

#include "platform/os/DesktopScale.h"
#include "platform/os/Display.h"

namespace veltrisa {

bool displayAvailable(std::string& why) {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        why = "no display (DISPLAY is not set)";
        return false;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        why = std::string("cannot connect to the display '") + name + "'";
        return false;
    }
    XCloseDisplay(display);
    return true;
}

int desktopPreferredScale() {
    if (const int scale = scaleFromGdkScale(std::getenv("GDK_SCALE")); scale > 0) {
        return scale;
    }
    int scale = 0;
    if (Display* display = XOpenDisplay(nullptr)) {
        scale = scaleFromXResources(XResourceManagerString(display));
        XCloseDisplay(display);
    }
    return scale > 0 ? scale : 1;
}

}  // namespace veltrisa
