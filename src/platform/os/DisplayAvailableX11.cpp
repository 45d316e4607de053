// On X11 desktops a window needs a connection to the X server that DISPLAY
// names; opening one and closing it again is the only sure test.
#include "platform/os/DisplayAvailable.h"

#include <X11/Xlib.h>

#include <cstdlib>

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

}  // namespace veltrisa
