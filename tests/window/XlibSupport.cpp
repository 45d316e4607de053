/*
 * Reads names, attributes and pixels of X windows and turns X errors into C++ exceptions. Errors
 * arrive later than the requests that caused them, so a trap syncs with the server before it swaps
 * handlers and before its code is read. A grab checks the window's attributes first, then fetches
 * the image and converts it to opaque RGBA, by byte copies where the layout allows it and through
 * the colour masks otherwise. Traps on one thread share one record and must not be nested, since
 * an inner one clears what the outer one has caught.
 */
#include "XlibSupport.h"

#include <sstream>
#include <stdexcept>

namespace veltrisa::xharness {
namespace {

// Xlib has one process-wide error handler, so the trap's record cannot live
// in the trap itself.
thread_local int trappedErrorCode = 0;

// Keeps the first error, as later ones may only follow from it. Xlib's default handler would end
// the process instead. Xlib ignores the return value.
int recordError(Display*, XErrorEvent* event) {
    if (trappedErrorCode == 0) trappedErrorCode = event->error_code;
    return 0;
}

// Where a visual's colour mask sits and how wide it is.
struct ChannelMask {
    // Mask 0xf800 gives shift 11 and maximum 31. A mask of 0 skips the loop and leaves maximum at
    // 0, which extract must test before it divides.
    explicit ChannelMask(unsigned long bits) : mask(bits) {
        while (bits != 0 && (bits & (1ul << shift)) == 0) ++shift;
        maximum = bits >> shift;
    }
    std::uint8_t extract(unsigned long pixel) const {
        if (maximum == 0) return 0;
        // Scales the channel to 0 to 255, rounding down: with maximum 31, 31 becomes 255 and 16
        // becomes 131.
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

}  // namespace

XErrorTrap::XErrorTrap(Display* display) : display_(display) {
    // Errors of earlier requests must still reach the old handler and not be blamed on the trapped
    // ones.
    XSync(display_, False);
    trappedErrorCode = 0;
    previous_ = XSetErrorHandler(recordError);
}

XErrorTrap::~XErrorTrap() {
    // Collects the errors of the trapped requests while recordError is still installed. Otherwise
    // they would reach the old handler.
    XSync(display_, False);
    XSetErrorHandler(previous_);
}

int XErrorTrap::errorCode() {
    XSync(display_, False);
    return trappedErrorCode;
}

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

RgbaImage toRgba(XImage* image, const Visual* visual) {
    RgbaImage result(image->width, image->height);
    if (isBgrx(image, visual)) {
        // Byte copies: XGetPixel on every pixel would slow a grab down a lot.
        std::uint8_t* out = result.pixels.data();
        for (int y = 0; y < image->height; ++y) {
            // Rows are bytes_per_line apart, which can be more than width * 4 because of padding.
            const auto* in = reinterpret_cast<const std::uint8_t*>(image->data) +
                             static_cast<std::size_t>(y) * static_cast<std::size_t>(image->bytes_per_line);
            for (int x = 0; x < image->width; ++x, in += 4, out += 4) {
                // Blue comes first in memory, so red and blue change places. The fourth byte
                // carries no alpha, hence the fixed 255.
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

std::optional<std::string> DisplayConnection::Impl::netWmNameOf(Window window) const {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so at most 4096 bytes are read and a longer name is cut. A
    // missing property or one of another type also returns Success, hence the checks on type and
    // format.
    const int status = XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8String, &type, &format,
                                          &count, &remaining, &data);
    std::optional<std::string> value;
    if (status == Success && type == utf8String && format == 8 && data != nullptr) {
        value = std::string(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) XFree(data);
    return value;
}

std::optional<std::string> DisplayConnection::Impl::wmNameOf(Window window) const {
    char* name = nullptr;
    std::optional<std::string> value;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) value = name;
    if (name != nullptr) XFree(name);
    return value;
}

XWindowAttributes DisplayConnection::Impl::attributes(Window window) const {
    XErrorTrap trap(display);
    XWindowAttributes result{};
    const Status status = XGetWindowAttributes(display, window, &result);
    // The window can vanish at any moment. The trap turns the resulting X error into this
    // exception.
    if (status == 0 || trap.errorCode() != 0) {
        throw std::runtime_error("window " + hexId(window) + " no longer exists");
    }
    return result;
}

RgbaImage DisplayConnection::Impl::grabArea(Window window, PixelRect area) const {
    // Done before the trap below is opened, because attributes uses a trap of its own.
    const XWindowAttributes windowAttributes = attributes(window);
    if (windowAttributes.map_state != IsViewable) {
        throw std::runtime_error("cannot grab window " + hexId(window) + ": it is not viewable");
    }
    XErrorTrap trap(display);
    XImage* image = XGetImage(display, window, area.left, area.top, static_cast<unsigned>(area.width),
                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    // XGetImage also fails when the area reaches outside the window or the screen.
    if (image == nullptr || trap.errorCode() != 0) {
        if (image != nullptr) XDestroyImage(image);
        throw std::runtime_error("XGetImage failed on window " + hexId(window));
    }
    RgbaImage result = toRgba(image, windowAttributes.visual);
    XDestroyImage(image);
    return result;
}

}  // namespace veltrisa::xharness
