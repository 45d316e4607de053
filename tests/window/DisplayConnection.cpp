#include "XHarness.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace veltrisa::xharness {
namespace {

using Clock = std::chrono::steady_clock;

// Xlib's default error handler ends the process, e.g. when the game has just
// closed its window. While a trap lives, errors are recorded instead. Xlib
// only has one process-wide handler, hence the thread_local record.
thread_local int trappedErrorCode = 0;

int recordError(Display*, XErrorEvent* event) {
    if (trappedErrorCode == 0) trappedErrorCode = event->error_code;
    return 0;
}

class XErrorTrap {
public:
    explicit XErrorTrap(Display* display) : display_(display) {
        XSync(display_, False);
        trappedErrorCode = 0;
        previous_ = XSetErrorHandler(recordError);
    }
    ~XErrorTrap() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Syncs, so every request made so far has been answered.
    int errorCode() {
        XSync(display_, False);
        return trappedErrorCode;
    }

private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

std::string hexId(WindowId window) {
    std::ostringstream text;
    text << "0x" << std::hex << window;
    return text.str();
}

std::string errorText(Display* display, int code) {
    char text[256] = {};
    XGetErrorText(display, code, text, sizeof text);
    return text;
}

// The position of the lowest set bit and the width of a visual's colour mask.
struct ChannelMask {
    explicit ChannelMask(unsigned long mask) : mask(mask) {
        while (mask != 0 && (mask & (1ul << shift)) == 0) ++shift;
        maximum = mask >> shift;
    }
    std::uint8_t extract(unsigned long pixel) const {
        if (maximum == 0) return 0;
        return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / maximum);
    }
    unsigned long mask;
    int shift = 0;
    unsigned long maximum = 0;
};

// Xvfb's 24-bit screen stores pixels as little-endian 32-bit BGRX words.
bool isBgrx(const XImage* image, const Visual* visual) {
    return image->bits_per_pixel == 32 && image->byte_order == LSBFirst && visual->red_mask == 0xff0000 &&
           visual->green_mask == 0x00ff00 && visual->blue_mask == 0x0000ff;
}

RgbaImage toRgba(XImage* image, Visual* visual) {
    RgbaImage result(image->width, image->height);
    if (isBgrx(image, visual)) {
        // Copied byte by byte: XGetPixel would make a grab take tens of ms.
        std::uint8_t* out = result.pixels.data();
        for (int y = 0; y < image->height; ++y) {
            const auto* in = reinterpret_cast<const std::uint8_t*>(image->data) +
                             static_cast<std::size_t>(y) * static_cast<std::size_t>(image->bytes_per_line);
            for (int x = 0; x < image->width; ++x, in += 4, out += 4) {
                out[0] = in[2];
                out[1] = in[1];
                out[2] = in[0];
                out[3] = 255;
            }
        }
        return result;
    }
    const ChannelMask red(visual->red_mask);
    const ChannelMask green(visual->green_mask);
    const ChannelMask blue(visual->blue_mask);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            result.set(x, y, Rgba{red.extract(pixel), green.extract(pixel), blue.extract(pixel), 255});
        }
    }
    return result;
}

}  // namespace

struct DisplayConnection::Impl {
    Display* display = nullptr;
    Atom wmProtocols = 0;
    Atom wmDeleteWindow = 0;
    Atom netWmName = 0;
    Atom utf8String = 0;

    Window root() const { return DefaultRootWindow(display); }

    std::optional<std::string> utf8Property(Window window, Atom property) const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display, window, property, 0, 1024, False, utf8String,
                                              &type, &format, &count, &remaining, &data);
        std::optional<std::string> value;
        if (status == Success && type == utf8String && format == 8 && data != nullptr) {
            value = std::string(reinterpret_cast<const char*>(data), count);
        }
        if (data != nullptr) XFree(data);
        return value;
    }

    std::optional<std::string> wmName(Window window) const {
        char* name = nullptr;
        std::optional<std::string> value;
        if (XFetchName(display, window, &name) != 0 && name != nullptr) value = name;
        if (name != nullptr) XFree(name);
        return value;
    }

    // Throws if the window no longer exists.
    XWindowAttributes attributes(Window window) const {
        XErrorTrap trap(display);
        XWindowAttributes result{};
        const Status status = XGetWindowAttributes(display, window, &result);
        if (status == 0 || trap.errorCode() != 0) {
            throw std::runtime_error("window " + hexId(window) + " no longer exists");
        }
        return result;
    }

    void syncInput() const { XSync(display, False); }

    RgbaImage grabArea(Window window, PixelRect area) const {
        const XWindowAttributes windowAttributes = attributes(window);
        if (windowAttributes.map_state != IsViewable) {
            throw std::runtime_error("cannot grab window " + hexId(window) + ": it is not viewable");
        }
        XErrorTrap trap(display);
        XImage* image = XGetImage(display, window, area.left, area.top, static_cast<unsigned>(area.width),
                                  static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
        if (image == nullptr || trap.errorCode() != 0) {
            if (image != nullptr) XDestroyImage(image);
            throw std::runtime_error("XGetImage failed on window " + hexId(window));
        }
        RgbaImage result = toRgba(image, windowAttributes.visual);
        XDestroyImage(image);
        return result;
    }
};

// ------------------------------------------------------- DisplayConnection ---

DisplayConnection::DisplayConnection(const std::string& displayName) : impl_(std::make_unique<Impl>()) {
    impl_->display = XOpenDisplay(displayName.c_str());
    if (impl_->display == nullptr) throw std::runtime_error("cannot open X display " + displayName);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(impl_->display, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(impl_->display);
        throw std::runtime_error("X display " + displayName + " has no XTEST extension");
    }
    impl_->wmProtocols = XInternAtom(impl_->display, "WM_PROTOCOLS", False);
    impl_->wmDeleteWindow = XInternAtom(impl_->display, "WM_DELETE_WINDOW", False);
    impl_->netWmName = XInternAtom(impl_->display, "_NET_WM_NAME", False);
    impl_->utf8String = XInternAtom(impl_->display, "UTF8_STRING", False);
}

DisplayConnection::~DisplayConnection() { XCloseDisplay(impl_->display); }

std::optional<WindowDriver> DisplayConnection::findWindowByTitle(const std::string& title,
                                                                 Milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (true) {
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        std::optional<WindowId> found;
        {
            // A window may vanish between the query and reading its names.
            XErrorTrap trap(impl_->display);
            if (XQueryTree(impl_->display, impl_->root(), &rootReturn, &parent, &children, &count) != 0) {
                for (unsigned int i = 0; i < count && !found; ++i) {
                    if (impl_->utf8Property(children[i], impl_->netWmName) == title ||
                        impl_->wmName(children[i]) == title) {
                        found = children[i];
                    }
                }
            }
            if (children != nullptr) XFree(children);
        }
        if (found) return WindowDriver(*this, *found);
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(Milliseconds(20));
    }
}

PixelPoint DisplayConnection::pointerOnRoot() const {
    Window rootReturn = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(impl_->display, impl_->root(), &rootReturn, &child, &rootX, &rootY, &windowX,
                  &windowY, &mask);
    return PixelPoint{rootX, rootY};
}

int DisplayConnection::screenWidth() const {
    return DisplayWidth(impl_->display, DefaultScreen(impl_->display));
}

int DisplayConnection::screenHeight() const {
    return DisplayHeight(impl_->display, DefaultScreen(impl_->display));
}

// ------------------------------------------------------------ WindowDriver ---

WindowDriver::WindowDriver(DisplayConnection& display, WindowId window)
    : display_(&display), window_(window) {}

std::string WindowDriver::title() const {
    const auto& impl = *display_->impl_;
    XErrorTrap trap(impl.display);
    if (auto name = impl.utf8Property(window_, impl.netWmName)) return *name;
    if (auto name = impl.wmName(window_)) return *name;
    return {};
}

WindowGeometry WindowDriver::geometry() const {
    const auto& impl = *display_->impl_;
    const XWindowAttributes attributes = impl.attributes(window_);
    XErrorTrap trap(impl.display);
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(impl.display, window_, impl.root(), 0, 0, &rootX, &rootY, &child);
    if (trap.errorCode() != 0) throw std::runtime_error("window " + hexId(window_) + " no longer exists");
    return WindowGeometry{rootX, rootY, attributes.width, attributes.height};
}

bool WindowDriver::isViewable() const {
    try {
        return display_->impl_->attributes(window_).map_state == IsViewable;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool WindowDriver::waitUntilDrawn(Milliseconds timeout) const {
    const auto deadline = Clock::now() + timeout;
    while (true) {
        if (isViewable()) {
            const RgbaImage frame = grab();
            if (compareImages(RgbaImage(frame.width, frame.height, XvfbServer::rootBackground), frame)
                    .differingPixels > 0) {
                return true;
            }
        }
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(Milliseconds(30));
    }
}

void WindowDriver::focus() {
    const auto& impl = *display_->impl_;
    XErrorTrap trap(impl.display);
    XSetInputFocus(impl.display, window_, RevertToPointerRoot, CurrentTime);
    if (const int code = trap.errorCode()) {
        throw std::runtime_error("cannot focus window " + hexId(window_) + ": " + errorText(impl.display, code));
    }
}

void WindowDriver::movePointer(int x, int y) {
    const auto& impl = *display_->impl_;
    const WindowGeometry where = geometry();
    const int rootX = where.x + x;
    const int rootY = where.y + y;
    if (rootX < 0 || rootY < 0 || rootX >= display_->screenWidth() || rootY >= display_->screenHeight()) {
        throw std::out_of_range("pointer target (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") of window " + hexId(window_) + " lies off the screen");
    }
    XTestFakeMotionEvent(impl.display, DefaultScreen(impl.display), rootX, rootY, CurrentTime);
    impl.syncInput();
}

void WindowDriver::pressButton() {
    XTestFakeButtonEvent(display_->impl_->display, Button1, True, CurrentTime);
    display_->impl_->syncInput();
}

void WindowDriver::releaseButton() {
    XTestFakeButtonEvent(display_->impl_->display, Button1, False, CurrentTime);
    display_->impl_->syncInput();
}

void WindowDriver::click(Milliseconds hold) {
    pressButton();
    if (hold.count() > 0) std::this_thread::sleep_for(hold);
    releaseButton();
}

void WindowDriver::instantClick() {
    // Both requests leave in one flush, so no frame of the game can see the
    // button down unless it reads events rather than the button's state.
    XTestFakeButtonEvent(display_->impl_->display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_->impl_->display, Button1, False, CurrentTime);
    display_->impl_->syncInput();
}

void WindowDriver::pressKey(const std::string& keyName, const std::vector<Modifier>& modifiers) {
    const auto& impl = *display_->impl_;
    auto keycodeOf = [&impl](const char* name) {
        const KeySym keysym = XStringToKeysym(name);
        if (keysym == NoSymbol) throw std::invalid_argument(std::string("unknown key name ") + name);
        const KeyCode keycode = XKeysymToKeycode(impl.display, keysym);
        if (keycode == 0) throw std::invalid_argument(std::string("key ") + name + " is not on the keyboard map");
        return keycode;
    };
    std::vector<KeyCode> held;
    for (const Modifier modifier : modifiers) {
        switch (modifier) {
            case Modifier::Shift: held.push_back(keycodeOf("Shift_L")); break;
            case Modifier::Control: held.push_back(keycodeOf("Control_L")); break;
            case Modifier::Alt: held.push_back(keycodeOf("Alt_L")); break;
        }
    }
    const KeyCode key = keycodeOf(keyName.c_str());
    for (const KeyCode modifier : held) {
        XTestFakeKeyEvent(impl.display, modifier, True, CurrentTime);
        impl.syncInput();
    }
    XTestFakeKeyEvent(impl.display, key, True, CurrentTime);
    impl.syncInput();
    XTestFakeKeyEvent(impl.display, key, False, CurrentTime);
    impl.syncInput();
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier) {
        XTestFakeKeyEvent(impl.display, *modifier, False, CurrentTime);
        impl.syncInput();
    }
}

void WindowDriver::requestClose() {
    const auto& impl = *display_->impl_;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = impl.wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(impl.wmDeleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XErrorTrap trap(impl.display);
    XSendEvent(impl.display, window_, False, NoEventMask, &event);
    if (const int code = trap.errorCode()) {
        throw std::runtime_error("cannot send WM_DELETE_WINDOW to " + hexId(window_) + ": " +
                                 errorText(impl.display, code));
    }
}

RgbaImage WindowDriver::grab() const {
    const WindowGeometry where = geometry();
    return display_->impl_->grabArea(window_, PixelRect{0, 0, where.width, where.height});
}

Rgba WindowDriver::pixel(int x, int y) const {
    const WindowGeometry where = geometry();
    if (x < 0 || y < 0 || x >= where.width || y >= where.height) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") outside window " + hexId(window_));
    }
    return display_->impl_->grabArea(window_, PixelRect{x, y, 1, 1}).at(0, 0);
}

// ----------------------------------------------------------------- helpers ---

std::optional<RgbaImage> waitForFrame(const WindowDriver& window,
                                      const std::function<bool(const RgbaImage&)>& condition,
                                      Milliseconds timeout, Milliseconds pollInterval) {
    const auto deadline = Clock::now() + timeout;
    while (true) {
        RgbaImage frame = window.grab();
        if (condition(frame)) return frame;
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(pollInterval);
    }
}

}  // namespace veltrisa::xharness
