/*
 * Plays the user's part on one X window: it reads the title, place and pixels, and injects
 * pointer, button and key events through XTest. Everything goes through the Impl of a borrowed
 * DisplayConnection, which must outlive the driver. Injected events name no window: buttons act
 * where the pointer is and keys go to the window with the focus, so movePointer() and focus() come
 * before the clicks and keys that rely on them. Pointer targets and pixel reads call geometry()
 * afresh, so a window that has moved or changed size is still hit.
 */
#include "XlibSupport.h"

#include <stdexcept>
#include <thread>

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace veltrisa::xharness {

using Clock = std::chrono::steady_clock;

WindowDriver::WindowDriver(DisplayConnection& display, WindowId window) : display_(&display), window_(window) {}

std::string WindowDriver::title() const {
    const auto& impl = *display_->impl_;
    XErrorTrap trap(impl.display);
    // The first name found wins. A window with neither gives an empty string, not an exception.
    if (auto name = impl.netWmNameOf(window_)) return *name;
    if (auto name = impl.wmNameOf(window_)) return *name;
    return {};
}

WindowGeometry WindowDriver::geometry() const {
    const auto& impl = *display_->impl_;
    const XWindowAttributes attributes = impl.attributes(window_);
    XErrorTrap trap(impl.display);
    int rootX = 0, rootY = 0;
    Window child = 0;
    // The x and y among a window's attributes are relative to its parent, which may be a frame, so
    // the window's own (0, 0) is translated to the root instead.
    XTranslateCoordinates(impl.display, window_, impl.root(), 0, 0, &rootX, &rootY, &child);
    // The window can vanish after its attributes were read. Without this check the zeros above
    // would pass for a real position.
    if (trap.errorCode() != 0) throw std::runtime_error("window " + hexId(window_) + " no longer exists");
    return WindowGeometry{rootX, rootY, attributes.width, attributes.height};
}

bool WindowDriver::isViewable() const {
    try {
        // IsViewable asks more than being mapped: every ancestor must be mapped too.
        return display_->impl_->attributes(window_).map_state == IsViewable;
    } catch (const std::runtime_error&) {
        // A window that cannot be asked counts as not viewable, so waitUntilDrawn() keeps polling
        // instead of failing.
        return false;
    }
}

// Polls about every 30 ms. The deadline is tested after each look, so even a zero timeout gets one
// look, and the wait may run over by a pause and a grab.
bool WindowDriver::waitUntilDrawn(Milliseconds timeout) const {
    const auto deadline = Clock::now() + timeout;
    while (true) {
        if (isViewable()) {
            // A window that is still being placed may hang off the screen
            // for a moment, where X cannot read it: that is not drawn yet.
            // Before its first frame a window shows the root's background
            // through it, or black (Wine 10's windows); the game never shows
            // a frame wholly black.
            try {
                const RgbaImage frame = grab();
                const auto showsOnly = [&frame](Rgba colour) {
                    // The plain picture takes the frame's own size because compareImages() throws
                    // std::invalid_argument on unequal sizes, which the catch below would let
                    // through.
                    return compareImages(RgbaImage(frame.width, frame.height, colour), frame).identical();
                };
                if (!showsOnly(XvfbServer::rootBackground) && !showsOnly(Rgba{0, 0, 0, 255})) {
                    return true;
                }
            } catch (const std::runtime_error&) {
            }
        }
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(Milliseconds(30));
    }
}

void WindowDriver::focus() {
    const auto& impl = *display_->impl_;
    XErrorTrap trap(impl.display);
    // X refuses the focus to a window that is not viewable, so wait for it to be mapped first. If
    // the window later goes away, the focus falls back to whatever lies under the pointer.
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
    // The test is against the screen, not the window: with the window at (100, 50), x = -10 gives
    // root x 90 and is allowed. On a screen 1024 wide the last valid root x is 1023.
    if (rootX < 0 || rootY < 0 || rootX >= display_->screenWidth() || rootY >= display_->screenHeight()) {
        throw std::out_of_range("pointer target (" + std::to_string(x) + ", " + std::to_string(y) + ") of window " +
                                hexId(window_) + " lies off the screen");
    }
    XTestFakeMotionEvent(impl.display, DefaultScreen(impl.display), rootX, rootY, CurrentTime);
    impl.syncInput();
}

// The server keeps the button down until releaseButton(), so each press needs its release, or
// later pointer moves become drags.
void WindowDriver::pressButton() {
    XTestFakeButtonEvent(display_->impl_->display, Button1, True, CurrentTime);
    display_->impl_->syncInput();
}

void WindowDriver::releaseButton() {
    XTestFakeButtonEvent(display_->impl_->display, Button1, False, CurrentTime);
    display_->impl_->syncInput();
}

// Even with no hold the press is synced before the release is sent, unlike in instantClick().
void WindowDriver::click(Milliseconds hold) {
    pressButton();
    if (hold.count() > 0) std::this_thread::sleep_for(hold);
    releaseButton();
}

void WindowDriver::instantClick() {
    // Both requests leave in one flush and the server handles them back to
    // back: a program that reads the button's state once a frame should not
    // see this click, one that reads button events does.
    XTestFakeButtonEvent(display_->impl_->display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_->impl_->display, Button1, False, CurrentTime);
    display_->impl_->syncInput();
}

namespace {
// X tells a held key's repeats by a release and a press stamped within a
// millisecond of each other, and SFML 2.5 takes such a pair as a repeat
// whatever the two keys are, dropping the release. A player's next press
// comes long after that; so does the harness's.
void settleAfterRelease() { std::this_thread::sleep_for(Milliseconds(5)); }

// Goes from name to keysym to keycode, and either step can fail. A keycode stands for a physical
// key: on a usual layout "a" and "A" give the same one, so a capital needs Modifier::Shift as
// well.
KeyCode keycodeOf(Display* display, const char* name) {
    const KeySym keysym = XStringToKeysym(name);
    if (keysym == NoSymbol) throw std::invalid_argument(std::string("unknown key name ") + name);
    const KeyCode keycode = XKeysymToKeycode(display, keysym);
    if (keycode == 0) throw std::invalid_argument(std::string("key ") + name + " is not on the keyboard map");
    return keycode;
}
}  // namespace

void WindowDriver::pressKey(const std::string& keyName, const std::vector<Modifier>& modifiers) {
    const auto& impl = *display_->impl_;
    // This lambda hides the free function of the same name, so the call inside it has to be
    // qualified.
    const auto keycodeOf = [&impl](const char* name) { return xharness::keycodeOf(impl.display, name); };
    // All names are resolved before any event is sent, so an unknown key throws without leaving a
    // modifier held down.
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
    // Modifiers come up in the reverse of the order they went down. For {Shift, Control} and F5
    // the events are Shift, Control and F5 down, then F5, Control and Shift up.
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier) {
        XTestFakeKeyEvent(impl.display, *modifier, False, CurrentTime);
        impl.syncInput();
    }
    settleAfterRelease();
}

// The driver does not remember held keys: the caller must pass the same name to releaseKey(), or
// the key stays down in the server.
void WindowDriver::holdKey(const std::string& keyName) {
    const auto& impl = *display_->impl_;
    XTestFakeKeyEvent(impl.display, keycodeOf(impl.display, keyName.c_str()), True, CurrentTime);
    impl.syncInput();
}

void WindowDriver::releaseKey(const std::string& keyName) {
    const auto& impl = *display_->impl_;
    XTestFakeKeyEvent(impl.display, keycodeOf(impl.display, keyName.c_str()), False, CurrentTime);
    impl.syncInput();
    settleAfterRelease();
}

bool WindowDriver::numLockOn() const {
    Display* display = display_->impl_->display;
    XkbStateRec state;
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) {
        throw std::runtime_error("cannot read the keyboard's state");
    }
    // The keyboard map decides which modifier bit NumLock uses, so the mask is looked up. If it is
    // 16 and locked_mods is 18 (NumLock and CapsLock), 18 & 16 is 16 and NumLock is on. A mask of
    // 0 means no modifier is bound to it, which reads as off.
    const unsigned int numLock = XkbKeysymToModifiers(display, XK_Num_Lock);
    return numLock != 0 && (state.locked_mods & numLock) != 0;
}

// Only asks: the program decides what to do with the message, and the call does not wait for it to
// close. Callers wait on the process for that.
void WindowDriver::requestClose() {
    const auto& impl = *display_->impl_;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = impl.wmProtocols;
    // Format 32 makes X read the payload from data.l, whose first two entries are the protocol and
    // a timestamp.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(impl.wmDeleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XErrorTrap trap(impl.display);
    // With an empty event mask X sends the event to the client that created the window, whatever
    // events that client selected.
    XSendEvent(impl.display, window_, False, NoEventMask, &event);
    if (const int code = trap.errorCode()) {
        throw std::runtime_error("cannot send WM_DELETE_WINDOW to " + hexId(window_) + ": " +
                                 errorText(impl.display, code));
    }
}

RgbaImage WindowDriver::grab() const {
    const WindowGeometry where = geometry();
    // The rectangle is window-relative, so only the size from geometry() matters here.
    return display_->impl_->grabArea(window_, PixelRect{0, 0, where.width, where.height});
}

Rgba WindowDriver::pixel(int x, int y) const {
    const WindowGeometry where = geometry();
    // In a window 800 wide, x runs from 0 to 799.
    if (x < 0 || y < 0 || x >= where.width || y >= where.height) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside window " +
                                hexId(window_));
    }
    // The one-pixel grab is a picture of its own, so the wanted pixel sits at (0, 0) in it.
    return display_->impl_->grabArea(window_, PixelRect{x, y, 1, 1}).at(0, 0);
}

}  // namespace veltrisa::xharness
