/*
 * Paints a list of sprite draws into an image in plain integer arithmetic and measures how far two
 * images lie apart. Each draw reads the pixels left by the draws before it, so the list's order
 * decides the result. The comparison keeps its findings in a small record, which can put them into
 * words for a test's failure message.
 */
#include "ReferenceCompositor.h"

#include "view/sfml/SfmlPort.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace veltrisa::testing {

namespace {

// Full times full stays full: 255 * 255 = 65025, plus 254 and 128 is 65407, and the shift gives
// 255. So an opaque source replaces a channel exactly and a clear one leaves it alone.
int product(int x, int y) {
    const int p = x * y;
    return (p + (p >> 8) + 0x80) >> 8;
}
std::uint8_t blendChannel(std::uint8_t src, std::uint8_t dst, std::uint8_t alpha) {
    return static_cast<std::uint8_t>(std::min(255, product(src, alpha) + product(dst, 255 - alpha)));
}

// The source's alpha is not weighted by itself, unlike the colours, so an opaque picture stays
// opaque under any sprite.
std::uint8_t blendAlpha(std::uint8_t src, std::uint8_t dst) {
    return static_cast<std::uint8_t>(std::min(255, src + product(dst, 255 - src)));
}

bool isWholePixel(float v) { return std::floor(v) == v; }

}  // namespace

// On false the picture keeps the draws already laid down before the one refused.
bool composeReference(sf::Image& picture, const sf::Image& sheet, const SpriteDraw* first, const SpriteDraw* last,
                      float shiftX, float shiftY) {
    const auto width = static_cast<int>(picture.getSize().x);
    const auto height = static_cast<int>(picture.getSize().y);
    for (const SpriteDraw* d = first; d != last; ++d) {
        const float left = d->x + shiftX;
        const float top = d->y + shiftY;
        // Tested after the shift, since the sum is what must be whole: 0.5 shifted by 0.5 passes.
        if (!isWholePixel(left) || !isWholePixel(top)) {
            return false;
        }
        const auto originX = static_cast<int>(left);
        const auto originY = static_cast<int>(top);
        for (int row = 0; row < d->cell.height; ++row) {
            const int y = originY + row;
            if (y < 0 || y >= height) {
                continue;
            }
            for (int column = 0; column < d->cell.width; ++column) {
                const int x = originX + column;
                // Clipping skips sheet columns too: with originX at -3, column 3 is the first one
                // shown, at x = 0.
                if (x < 0 || x >= width) {
                    continue;
                }
                const sf::Color src = veltrisa::sfml::pixelAt(sheet, static_cast<unsigned>(d->cell.left + column),
                                                              static_cast<unsigned>(d->cell.top + row));
                const sf::Color dst =
                    veltrisa::sfml::pixelAt(picture, static_cast<unsigned>(x), static_cast<unsigned>(y));
                veltrisa::sfml::setPixel(picture, static_cast<unsigned>(x), static_cast<unsigned>(y),
                                         sf::Color(blendChannel(src.r, dst.r, src.a), blendChannel(src.g, dst.g, src.a),
                                                   blendChannel(src.b, dst.b, src.a), blendAlpha(src.a, dst.a)));
            }
        }
    }
    return true;
}

std::string ImageDifference::describe() const {
    std::ostringstream text;
    text << mismatchedPixels << " pixels differ, by up to " << largestChannelDifference << " in a channel";
    if (mismatchedPixels > 0) {
        text << ", the first at (" << firstX << ", " << firstY << ")";
    }
    return text.str();
}

ImageDifference compareImages(const sf::Image& actual, const sf::Image& expected, int tolerance) {
    ImageDifference difference;
    if (actual.getSize() != expected.getSize()) {
        // No count of pixels can be -1, so a caller testing for 0 fails on a size mismatch;
        // describe() then names no position.
        difference.mismatchedPixels = -1;
        return difference;
    }
    for (unsigned y = 0; y < actual.getSize().y; ++y) {
        for (unsigned x = 0; x < actual.getSize().x; ++x) {
            const sf::Color p = veltrisa::sfml::pixelAt(actual, x, y);
            const sf::Color q = veltrisa::sfml::pixelAt(expected, x, y);
            const int channel =
                std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
            // Taken before the tolerance is applied: a difference of 1 under a tolerance of 1 is
            // reported here yet counts no pixel.
            difference.largestChannelDifference = std::max(difference.largestChannelDifference, channel);
            if (channel > tolerance) {
                // The scan goes row by row, so this is the topmost mismatch, and the leftmost in
                // its row.
                if (difference.mismatchedPixels == 0) {
                    difference.firstX = x;
                    difference.firstY = y;
                }
                ++difference.mismatchedPixels;
            }
        }
    }
    return difference;
}

}  // namespace veltrisa::testing
