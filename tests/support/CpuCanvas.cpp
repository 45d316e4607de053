/*
 * Paints sprites into a picture in memory with integer arithmetic, and compares two pictures pixel
 * by pixel. Textures are copied in and known by their place in a list. Each draw is cut into
 * groups of six vertices, which are checked for shape and then tinted and blended in the order
 * given, so later sprites lie over earlier ones. A refused shape leaves a reason behind, which the
 * whole-frame helper at the end turns into a test failure.
 */
#include "CpuCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace veltrisa::testing {

namespace {

// Multiplying by 255 leaves a channel as it was: 128 * 255 is 32640, and (32640 + 127 + 128) >> 8
// gives 128 again.
int product(int x, int y) {
    const int p = x * y;
    return (p + (p >> 8) + 0x80) >> 8;
}

// At alpha 255 the second product is 0 and the source replaces what was there; at alpha 0 the old
// channel comes back unchanged.
std::uint8_t blendChannel(int src, int dst, int alpha) {
    return static_cast<std::uint8_t>(std::min(255, product(src, alpha) + product(dst, 255 - alpha)));
}

// An opaque picture stays opaque: 128 laid over 255 gives 128 + 127 = 255.
std::uint8_t blendAlpha(int src, int dst) {
    return static_cast<std::uint8_t>(std::min(255, src + product(dst, 255 - src)));
}

bool isWholePixel(float v) { return std::floor(v) == v; }

bool sameColour(Rgba a, Rgba b) { return a == b; }

// The texel at (x, y), or the nearest one on the texture's edge.
Rgba clampedTexel(const RgbaImage& texture, int x, int y) {
    // std::clamp needs its upper bound to be no less than the lower one, so the texture must have
    // at least one column and row.
    const int column = std::clamp(x, 0, static_cast<int>(texture.width) - 1);
    const int row = std::clamp(y, 0, static_cast<int>(texture.height) - 1);
    return texture.at(static_cast<unsigned>(column), static_cast<unsigned>(row));
}

}  // namespace

CpuCanvas::CpuCanvas(unsigned width, unsigned height) : picture_(width, height) {}

TextureId CpuCanvas::addTexture(const RgbaImage& picture) {
    if (picture.empty()) {
        // An empty picture takes no place in the list, so the ids of the others still match their
        // positions.
        return TextureId{};
    }
    textures_.push_back(picture);
    return TextureId{static_cast<std::int32_t>(textures_.size() - 1)};
}

// Only the pixels start afresh: the textures and any reason in unsupported_ outlive a clear.
void CpuCanvas::clear(Rgba colour) { picture_ = RgbaImage(picture_.width, picture_.height, colour); }

void CpuCanvas::drawTriangles(TextureId texture, const Vertex* vertices, std::size_t count) {
    if (!texture.valid() || static_cast<std::size_t>(texture.index) >= textures_.size()) {
        return;
    }
    // One stray triangle refuses the whole draw: with 9 vertices not even the first sprite is
    // painted. A count of 0 passes and paints nothing.
    if (count % 6 != 0) {
        unsupported_ = "a triangle list that is not whole sprites";
        return;
    }
    for (std::size_t i = 0; i < count; i += 6) {
        drawSprite(textures_[static_cast<std::size_t>(texture.index)], vertices + i);
    }
}

void CpuCanvas::drawSprite(const RgbaImage& texture, const Vertex* c) {
    // The corners as the sprite batch lays them: top left, bottom left, top
    // right, top right, bottom left, bottom right.
    const Vertex& topLeft = c[0];
    const Vertex& bottomRight = c[5];
    const bool isRectangle = c[1].x == topLeft.x && c[1].y == bottomRight.y && c[2].x == bottomRight.x &&
                             c[2].y == topLeft.y && c[3].x == c[2].x && c[3].y == c[2].y && c[4].x == c[1].x &&
                             c[4].y == c[1].y;
    const float width = bottomRight.x - topLeft.x;
    const float height = bottomRight.y - topLeft.y;
    // Equal signed lengths rule out mirrored sprites as well as scaled ones: u running from 64
    // down to 0 gives -64, which is not a width of 64.
    const bool unscaled = bottomRight.u - topLeft.u == width && bottomRight.v - topLeft.v == height;
    bool oneColour = true;
    for (int i = 1; i < 6; ++i) {
        oneColour = oneColour && sameColour(c[i].colour, topLeft.colour);
    }
    if (!isRectangle || !unscaled || !oneColour) {
        unsupported_ = "a triangle pair that is not an unscaled one-colour sprite";
        return;
    }
    // The loop below steps in whole pixels from a truncated origin, so a sprite at 10.5 would land
    // on 10 unnoticed. Whole negative positions pass and are cropped.
    if (!isWholePixel(topLeft.x) || !isWholePixel(topLeft.y) || !isWholePixel(topLeft.u) || !isWholePixel(topLeft.v)) {
        std::ostringstream where;
        where << "a sprite off the whole pixels, at (" << topLeft.x << ", " << topLeft.y << ")";
        unsupported_ = where.str();
        return;
    }
    const Rgba tint = topLeft.colour;
    const auto originX = static_cast<int>(topLeft.x);
    const auto originY = static_cast<int>(topLeft.y);
    const auto left = static_cast<int>(topLeft.u);
    const auto top = static_cast<int>(topLeft.v);
    for (int row = 0; row < static_cast<int>(height); ++row) {
        for (int column = 0; column < static_cast<int>(width); ++column) {
            const int x = originX + column;
            const int y = originY + row;
            // Texels are picked by row and column, not by what is visible, so a sprite at x = -3
            // shows its fourth column at the picture's left edge.
            if (!picture_.contains(x, y)) {
                continue;
            }
            const Rgba texel = clampedTexel(texture, left + column, top + row);
            // The tint scales alpha too, and the blend weighs by the result: texel alpha 128 under
            // tint alpha 128 gives 64.
            const Rgba src{static_cast<std::uint8_t>(product(texel.r, tint.r)),
                           static_cast<std::uint8_t>(product(texel.g, tint.g)),
                           static_cast<std::uint8_t>(product(texel.b, tint.b)),
                           static_cast<std::uint8_t>(product(texel.a, tint.a))};
            const Rgba dst = picture_.at(static_cast<unsigned>(x), static_cast<unsigned>(y));
            picture_.set(static_cast<unsigned>(x), static_cast<unsigned>(y),
                         Rgba{blendChannel(src.r, dst.r, src.a), blendChannel(src.g, dst.g, src.a),
                              blendChannel(src.b, dst.b, src.a), blendAlpha(src.a, dst.a)});
        }
    }
}

std::string ImageDifference::describe() const {
    std::ostringstream text;
    // The size mismatch marker must be caught first, or it would be printed as -1 pixels.
    if (mismatchedPixels < 0) {
        return "the pictures differ in size";
    }
    text << mismatchedPixels << " pixels differ, by up to " << largestChannelDifference << " in a channel";
    if (mismatchedPixels > 0) {
        text << ", the first at (" << firstX << ", " << firstY << ")";
    }
    return text.str();
}

ImageDifference compareImages(const RgbaImage& actual, const RgbaImage& expected, int tolerance) {
    ImageDifference difference;
    if (actual.width != expected.width || actual.height != expected.height) {
        difference.mismatchedPixels = -1;
        return difference;
    }
    for (unsigned y = 0; y < actual.height; ++y) {
        for (unsigned x = 0; x < actual.width; ++x) {
            const Rgba p = actual.at(x, y);
            const Rgba q = expected.at(x, y);
            const int channel =
                std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
            // Kept even within the tolerance: with a tolerance of 2, pictures that are 1 apart
            // report no mismatched pixels but a largest difference of 1.
            difference.largestChannelDifference = std::max(difference.largestChannelDifference, channel);
            if (channel > tolerance) {
                // Tested before the count goes up, so only the first mismatch, row by row from the
                // top, sets the position.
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

#include <gtest/gtest.h>

#include <memory>

#include "platform/WindowSettings.h"
#include "view/SceneRenderer.h"

namespace veltrisa::testing {

RgbaImage paintOnCpu(const GameImages& images, const FrameScene& scene) {
    CpuCanvas canvas(GamePictureWidth, GamePictureHeight);
    // The ids are positions in this canvas's own list, so the textures must be added to the same
    // canvas the scene is drawn on.
    const SceneTextures textures = addSceneTextures(canvas, images);
    auto renderer = std::make_unique<SceneRenderer>();
    renderer->draw(canvas, textures, scene);
    EXPECT_EQ(canvas.unsupported(), "");
    return canvas.picture();
}

}  // namespace veltrisa::testing
