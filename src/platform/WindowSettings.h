#pragma once

namespace veltrisa {

// Everything the game's window is opened with, as one plain value: the
// window layer applies exactly this, and a test reads it back from the real
// window.
struct WindowSettings {
    unsigned width;
    unsigned height;
    unsigned bitsPerPixel;
    const char* title;
    // A title bar with a close button; never resizable or full screen.
    bool titleBar;
    bool closeButton;
    bool resizable;
    unsigned depthBits;
    unsigned stencilBits;
    unsigned antialiasingLevel;
    // The game's frames per second of wall time, which the port's frame
    // loop keeps (FramePacer); 0 runs a frame whenever the platform can.
    unsigned frameRateLimit;
};

constexpr WindowSettings GameWindowSettings{
    800,         // width
    480,         // height
    32,          // bitsPerPixel
    "Veltrisa",  // title
    true,        // titleBar
    true,        // closeButton
    false,       // resizable
    24,          // depthBits
    8,           // stencilBits
    0,           // antialiasingLevel
    60,          // frameRateLimit
};

}  // namespace veltrisa
