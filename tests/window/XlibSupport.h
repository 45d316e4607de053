// Internal to the harness: the Xlib side of DisplayConnection and
// WindowDriver, kept out of XHarness.h so that tests never see Xlib's macros.
#pragma once

#include "XHarness.h"

#include <optional>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace veltrisa::xharness {

// Xlib's default error handler ends the process, e.g. when the game has just
// closed its window. While a trap lives, errors are recorded instead.
class XErrorTrap {
public:
    explicit XErrorTrap(Display* display);
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Syncs first, so every request made so far has been answered; 0 if
    // none of them failed.
    int errorCode();

private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

std::string hexId(WindowId window);
std::string errorText(Display* display, int code);
RgbaImage toRgba(XImage* image, const Visual* visual);

struct DisplayConnection::Impl {
    Display* display = nullptr;
    Atom wmProtocols = 0;
    Atom wmDeleteWindow = 0;
    Atom netWmName = 0;
    Atom utf8String = 0;

    Window root() const { return DefaultRootWindow(display); }
    void syncInput() const { XSync(display, False); }

    std::optional<std::string> netWmNameOf(Window window) const;
    std::optional<std::string> wmNameOf(Window window) const;
    // Throws std::runtime_error if the window no longer exists.
    XWindowAttributes attributes(Window window) const;
    // Throws std::runtime_error if the window is gone or not viewable.
    RgbaImage grabArea(Window window, PixelRect area) const;
};

}  // namespace veltrisa::xharness
