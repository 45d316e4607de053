#pragma once

#include <cstdint>

namespace veltrisa {

// A colour with 8-bit red, green, blue and alpha, as the map's pixels and
// the status line's two colours are given.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(Rgba p, Rgba q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }
    friend bool operator!=(Rgba p, Rgba q) { return !(p == q); }
};

}  // namespace veltrisa
