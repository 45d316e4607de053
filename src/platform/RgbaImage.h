#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Rgba.h"

namespace veltrisa {

// A picture as plain pixels: 8-bit red, green, blue and alpha, rows top to
// bottom. Every picture the game shows or reads starts as one, whatever the
// platform draws it with. An empty picture has no pixels at all.
struct RgbaImage {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<std::uint8_t> pixels;

    RgbaImage() = default;
    RgbaImage(unsigned width, unsigned height, Rgba fill = Rgba{0, 0, 0, 255});

    bool empty() const { return width == 0 || height == 0; }
    bool contains(int x, int y) const {
        return x >= 0 && y >= 0 && static_cast<unsigned>(x) < width && static_cast<unsigned>(y) < height;
    }
    // The pixel at (x, y), which must lie inside the picture.
    Rgba at(unsigned x, unsigned y) const {
        const std::uint8_t* p = &pixels[offset(x, y)];
        return Rgba{p[0], p[1], p[2], p[3]};
    }
    void set(unsigned x, unsigned y, Rgba colour) {
        std::uint8_t* p = &pixels[offset(x, y)];
        p[0] = colour.r;
        p[1] = colour.g;
        p[2] = colour.b;
        p[3] = colour.a;
    }

private:
    std::size_t offset(unsigned x, unsigned y) const { return (static_cast<std::size_t>(y) * width + x) * 4; }
};

inline RgbaImage::RgbaImage(unsigned w, unsigned h, Rgba fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
}

}  // namespace veltrisa
