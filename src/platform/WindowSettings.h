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

// The game's picture: every frame fills it, whatever the window's scale.
constexpr int GamePictureWidth = 800;
constexpr int GamePictureHeight = 480;

constexpr WindowSettings GameWindowSettings{
    static_cast<unsigned>(GamePictureWidth),   // width
    static_cast<unsigned>(GamePictureHeight),  // height
    32,                                        // bitsPerPixel
    "Veltrisa",                                // title
    true,                                      // titleBar
    true,                                      // closeButton
    false,                                     // resizable
    24,                                        // depthBits
    8,                                         // stencilBits
    0,                                         // antialiasingLevel
    60,                                        // frameRateLimit
};

}  // namespace veltrisa
