#pragma once

#include <SFML/Graphics/Image.hpp>

#include <string>

#include "view/SpriteDraw.h"

namespace veltrisa::testing {

// What the GPU should show for a list of sprite draws, worked out on the
// CPU: each sprite copies its cell pixel for pixel (nearest sampling, whole
// pixel positions) and is laid over what is already there with straight
// alpha blending, as SFML's default blend mode does:
//   rgb = src.rgb * src.a + dst.rgb * (1 - src.a)
//   a   = src.a + dst.a * (1 - src.a)
// in 8-bit channels. Each product is rounded to 8 bits on its own before the
// two are added, the way Mesa's software renderer (the OpenGL of every Xvfb)
// does it: p = x * y, then (p + p / 256 + 128) / 256, which is x * y / 255
// rounded to nearest but for a few products just above a half.
// Pixels outside the picture are dropped. Returns false if a draw does not
// stand on a whole pixel, which this simple model does not cover.
bool composeReference(sf::Image& picture, const sf::Image& sheet, const SpriteDraw* first, const SpriteDraw* last,
                      float shiftX = 0.0F, float shiftY = 0.0F);

struct ImageDifference {
    long mismatchedPixels = 0;  // pixels with a channel off by more than the tolerance
    int largestChannelDifference = 0;
    unsigned firstX = 0;
    unsigned firstY = 0;
    std::string describe() const;
};

ImageDifference compareImages(const sf::Image& actual, const sf::Image& expected, int tolerance);

}  // namespace veltrisa::testing
