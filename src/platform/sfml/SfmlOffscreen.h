#pragma once

#include <memory>

#include "platform/Canvas.h"
#include "platform/RgbaImage.h"

namespace veltrisa::sfml {

// A canvas of the SFML backend that draws off screen, for the backend's own
// tests and benchmarks: the same textures and draws as the window's canvas,
// with the finished picture read back as plain pixels. Needs an OpenGL
// context (a display) like any SFML drawing.
class OffscreenCanvas {
public:
    OffscreenCanvas(unsigned width, unsigned height);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // False when SFML could not make the picture.
    bool ready() const;
    Canvas& canvas();
    // Finishes the frame drawn so far, as presenting it would.
    void finishFrame();
    // Finishes the frame drawn so far and reads it back.
    RgbaImage picture();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace veltrisa::sfml
