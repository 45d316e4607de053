#pragma once

#include <cstddef>
#include <cstdint>

#include "Rgba.h"

namespace veltrisa {

struct RgbaImage;

// A texture the canvas holds, by number; -1 is none.
struct TextureId {
    std::int32_t index = -1;
    bool valid() const { return index >= 0; }
};

// One corner of a textured triangle: where it lands in game pixels, which
// texel of the texture it shows (in texture pixels, not 0..1) and the colour
// the texture is multiplied by (white shows the texture as it is).
struct Vertex {
    float x = 0.0F;
    float y = 0.0F;
    float u = 0.0F;
    float v = 0.0F;
    Rgba colour{255, 255, 255, 255};
};

// What a frame is drawn on: the game's 800 by 480 picture. Textures are
// sampled nearest-pixel, triangles are blended over what is there with
// straight alpha (rgb = src * a + dst * (1 - a)) in the order they come, and
// nothing is shown until the frame is presented. Every platform draws the
// game through this; so does the test's reference painter on the CPU.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Takes a copy of the picture as a texture; an invalid id when the
    // platform cannot hold it (drawing with it then draws nothing).
    virtual TextureId addTexture(const RgbaImage& picture) = 0;

    virtual void clear(Rgba colour) = 0;

    // Draws `count` vertices, three to a triangle, with one texture.
    virtual void drawTriangles(TextureId texture, const Vertex* vertices, std::size_t count) = 0;

protected:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;
};

}  // namespace veltrisa
