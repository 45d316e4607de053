// What X and GLX tell about a window beyond its pixels: the hints it gives
// the window manager and the OpenGL frame buffer of its visual.
#include "XlibSupport.h"

#include <stdexcept>

#include <GL/glx.h>

namespace veltrisa::xharness {

namespace {
// _MOTIF_WM_HINTS as five longs: flags, functions, decorations, input mode, status.
constexpr long MotifHintsLength = 5;
// These bits of the flags field tell which later fields hold a value. A field whose bit is clear
// is left unset in the hints, whatever number it contains.
constexpr unsigned long MotifHasFunctions = 1UL << 0;
constexpr unsigned long MotifHasDecorations = 1UL << 1;

void readMotifHints(Display* display, Window window, WindowManagerHints& hints) {
    // True means the atom is not created. If it does not exist yet, no window can carry the
    // property.
    const Atom motifHints = XInternAtom(display, "_MOTIF_WM_HINTS", True);
    if (motifHints == 0) return;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Three longs are enough, since nothing past the decorations is read.
    if (XGetWindowProperty(display, window, motifHints, 0, MotifHintsLength, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && format == 32 && count >= 3) {
        // Xlib returns format 32 data as an array of longs, 8 bytes each on 64-bit Linux, so a
        // cast to a 32-bit type would read the wrong fields.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        if (values[0] & MotifHasFunctions) hints.motifFunctions = values[1];
        if (values[0] & MotifHasDecorations) hints.motifDecorations = values[2];
    }
    // Data can come back even when the format or count is refused above, so it is freed outside
    // that branch.
    if (data != nullptr) XFree(data);
}
}  // namespace

WindowManagerHints WindowDriver::managerHints() const {
    const auto& impl = *display_->impl_;
    XErrorTrap trap(impl.display);
    WindowManagerHints hints;
    XSizeHints size{};
    long supplied = 0;
    if (XGetWMNormalHints(impl.display, window_, &size, &supplied) != 0) {
        // The flags tell which sizes the window really set; the others stay nullopt.
        if (size.flags & PMinSize) hints.minimumSize = PixelPoint{size.min_width, size.min_height};
        if (size.flags & PMaxSize) hints.maximumSize = PixelPoint{size.max_width, size.max_height};
    }
    readMotifHints(impl.display, window_, hints);
    // One check after both reads, so that a vanished window is not mistaken for one without hints.
    if (trap.errorCode() != 0) throw std::runtime_error("window " + hexId(window_) + " no longer exists");
    return hints;
}

GlVisualConfig WindowDriver::glVisual() const {
    const auto& impl = *display_->impl_;
    int errorBase = 0, eventBase = 0;
    if (!glXQueryExtension(impl.display, &errorBase, &eventBase)) {
        throw std::runtime_error("the display has no GLX");
    }
    const XWindowAttributes attributes = impl.attributes(window_);
    XVisualInfo wanted{};
    // GLX wants an XVisualInfo while the attributes hold only a Visual, so the visual is looked up
    // again by its ID.
    wanted.visualid = XVisualIDFromVisual(attributes.visual);
    int found = 0;
    XVisualInfo* info = XGetVisualInfo(impl.display, VisualIDMask, &wanted, &found);
    if (info == nullptr || found < 1) {
        throw std::runtime_error("window " + hexId(window_) + " has no visual X describes");
    }
    // glXGetConfig returns 0 on success. An attribute it cannot answer reads as 0, the same as a
    // missing feature.
    const auto get = [&](int attribute) {
        int value = 0;
        return glXGetConfig(impl.display, info, attribute, &value) == 0 ? value : 0;
    };
    GlVisualConfig config;
    config.supportsGl = get(GLX_USE_GL) != 0;
    config.doubleBuffered = get(GLX_DOUBLEBUFFER) != 0;
    // Alpha is not counted: 8 + 8 + 8 gives 24.
    config.colourBits = get(GLX_RED_SIZE) + get(GLX_GREEN_SIZE) + get(GLX_BLUE_SIZE);
    config.depthBits = get(GLX_DEPTH_SIZE);
    config.stencilBits = get(GLX_STENCIL_SIZE);
    config.samples = get(GLX_SAMPLES);
    XFree(info);
    return config;
}

}  // namespace veltrisa::xharness
