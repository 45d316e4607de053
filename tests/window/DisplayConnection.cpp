/*
 * Talks to one X display: finds a top-level window by its title, reads the pointer and screen
 * size, and waits for a window to show a wanted picture. The constructor opens the connection and
 * looks up the atoms once into Impl, which the other members share until the destructor closes the
 * display. Both waits poll against a steady-clock deadline and return nullopt when it passes.
 */
#include "XlibSupport.h"

#include <stdexcept>
#include <thread>

#include <X11/extensions/XTest.h>

namespace veltrisa::xharness {

using Clock = std::chrono::steady_clock;

DisplayConnection::DisplayConnection(const std::string& displayName) : impl_(std::make_unique<Impl>()) {
    impl_->display = XOpenDisplay(displayName.c_str());
    if (impl_->display == nullptr) throw std::runtime_error("cannot open X display " + displayName);
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(impl_->display, &eventBase, &errorBase, &major, &minor)) {
        // A constructor that throws never gets its destructor run, so the connection has to be
        // closed here by hand.
        XCloseDisplay(impl_->display);
        throw std::runtime_error("X display " + displayName + " has no XTEST extension");
    }
    impl_->wmProtocols = XInternAtom(impl_->display, "WM_PROTOCOLS", False);
    impl_->wmDeleteWindow = XInternAtom(impl_->display, "WM_DELETE_WINDOW", False);
    impl_->netWmName = XInternAtom(impl_->display, "_NET_WM_NAME", False);
    impl_->utf8String = XInternAtom(impl_->display, "UTF8_STRING", False);
}

DisplayConnection::~DisplayConnection() { XCloseDisplay(impl_->display); }

// Compares only the root's direct children, by _NET_WM_NAME first and WM_NAME second. The search
// runs at least once, so a zero timeout is a single look.
std::optional<WindowDriver> DisplayConnection::findWindowByTitle(const std::string& title, Milliseconds timeout) {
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
                    if (impl_->netWmNameOf(children[i]) == title || impl_->wmNameOf(children[i]) == title) {
                        found = children[i];
                    }
                }
            }
            // Xlib allocates a new child list on each pass, and the caller must free it.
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
    XQueryPointer(impl_->display, impl_->root(), &rootReturn, &child, &rootX, &rootY, &windowX, &windowY, &mask);
    return PixelPoint{rootX, rootY};
}

int DisplayConnection::screenWidth() const { return DisplayWidth(impl_->display, DefaultScreen(impl_->display)); }

int DisplayConnection::screenHeight() const { return DisplayHeight(impl_->display, DefaultScreen(impl_->display)); }

std::optional<RgbaImage> waitForFrame(const WindowDriver& window,
                                      const std::function<bool(const RgbaImage&)>& condition, Milliseconds timeout,
                                      Milliseconds pollInterval) {
    const auto deadline = Clock::now() + timeout;
    while (true) {
        RgbaImage frame = window.grab();
        if (condition(frame)) return frame;
        // Checked after the condition, so a frame that arrives late still counts and a zero
        // timeout still tries one. Each grabbed frame reaches the condition once and in order,
        // which lets a condition compare a frame with the one before.
        if (Clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(pollInterval);
    }
}

}  // namespace veltrisa::xharness
