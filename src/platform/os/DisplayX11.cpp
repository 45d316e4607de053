// The display of an X11 desktop. A window needs a connection to the X
// server that DISPLAY names; opening one and closing it again is the only
// sure test. Its scale is what GTK desktops say in GDK_SCALE, else what the
// session's X resources say in Xft.dpi.
#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/os/DesktopScale.h"
#include "platform/os/Display.h"
#include "platform/os/XResources.h"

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

int scaleFromXResources(const char* resources) {
    if (resources == nullptr) return 0;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (database == nullptr) return 0;
    char* type = nullptr;
    XrmValue value{};
    int scale = 0;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) == True && value.addr != nullptr) {
        // A string resource's bytes end in a zero; the copy never reads past them either way.
        scale = scaleFromDpiText(std::string(value.addr, strnlen(value.addr, value.size)).c_str());
    }
    XrmDestroyDatabase(database);
    return scale;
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
