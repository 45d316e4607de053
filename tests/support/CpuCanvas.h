#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/RgbaImage.h"

namespace veltrisa::testing {

// What the GPU should show, worked out on the CPU: a canvas that paints into
// a plain picture. It knows the triangles the game draws: sprites, each two
// triangles over a rectangle at whole pixels, showing a same-sized
// rectangle of the texture (nearest sampling, texels outside the texture
// taken from its nearest edge), multiplied by one colour, and laid over
// what is already there with straight alpha blending:
//   rgb = src.rgb * src.a + dst.rgb * (1 - src.a)
//   a   = src.a + dst.a * (1 - src.a)
// in 8-bit channels. Each product is rounded to 8 bits on its own before the
// two are added, the way Mesa's software renderer (the OpenGL of every Xvfb)
// does it: p = x * y, then (p + p / 256 + 128) / 256, which is x * y / 255
// rounded to nearest but for a few products just above a half. Pixels
// outside the picture are dropped. Triangles of any other shape are not
// painted, and `unsupported()` then says which.
class CpuCanvas final : public Canvas {
public:
    CpuCanvas(unsigned width, unsigned height);

    TextureId addTexture(const RgbaImage& picture) override;
    void clear(Rgba colour) override;
    void drawTriangles(TextureId texture, const Vertex* vertices, std::size_t count) override;

    const RgbaImage& picture() const { return picture_; }
    // Empty while every triangle was one the canvas can paint.
    const std::string& unsupported() const { return unsupported_; }

private:
    void drawSprite(const RgbaImage& texture, const Vertex* corners);

    RgbaImage picture_;
    std::vector<RgbaImage> textures_;
    std::string unsupported_;
};

// How far two pictures of one size are apart.
struct ImageDifference {
    long mismatchedPixels = 0;  // pixels with a channel off by more than the tolerance; -1 for other sizes
    int largestChannelDifference = 0;
    unsigned firstX = 0;
    unsigned firstY = 0;
    std::string describe() const;
};

ImageDifference compareImages(const RgbaImage& actual, const RgbaImage& expected, int tolerance);

}  // namespace veltrisa::testing

namespace veltrisa {
struct FrameScene;
struct GameImages;
}  // namespace veltrisa

namespace veltrisa::testing {

// A whole frame as the CPU canvas paints it: the scene drawn by the game's
// own renderer with the given pictures, on an 800 by 480 canvas. A scene
// the canvas cannot paint fails the calling test.
RgbaImage paintOnCpu(const GameImages& images, const FrameScene& scene);

}  // namespace veltrisa::testing
