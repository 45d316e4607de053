#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Canvas.h"
#include "platform/RgbaImage.h"

namespace veltrisa::web {

// The canvas on WebGL 2: the page's drawing buffer at the game's own size,
// one game pixel to a buffer pixel, textures sampled nearest-pixel and clamped to their edges, and triangles blended
// as the desktop blends them (straight alpha for colour; alpha added as
// src + dst * (1 - src.a)). The browser may drop the GL context at any
// time and give a new one later: the canvas keeps every picture it was
// given, and makes its program, buffer and textures again from them, under
// the same texture ids. The context may already be lost when the game
// starts: the canvas then takes its pictures all the same and draws once
// the context is back. The page shows the canvas only once its first frame
// is drawn: the canvas tells it so.
class WebCanvas final : public Canvas {
public:
    WebCanvas() = default;
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Asks the current context for the game's shader program, without
    // waiting for it.
    void startProgram();
    // Makes the GL objects in the current context for a picture of the
    // given size (in game pixels); false when it cannot. With the context
    // lost they are made when it comes back.
    bool start(unsigned width, unsigned height);
    // The context is gone: nothing is drawn until it comes back.
    void contextLost();
    // A new context is current: every GL object is made again (the program
    // only, when the game has not started the canvas yet).
    bool contextRestored();

    TextureId addTexture(const RgbaImage& picture) override;
    void clear(Rgba colour) override;
    void drawTriangles(TextureId texture, const Vertex* vertices, std::size_t count) override;

private:
    struct Texture {
        RgbaImage picture;
        std::uint32_t name = 0;
    };

    bool finishProgram();
    bool makeGlObjects();
    void upload(Texture& texture) const;

    // A whole board fits one chunk, so a frame's every list is one draw.
    static constexpr std::size_t ChunkVertices = 6 * 1024;

    std::vector<Texture> textures_;
    std::uint32_t vertexShader_ = 0;
    std::uint32_t fragmentShader_ = 0;
    std::uint32_t program_ = 0;
    std::uint32_t vertexArray_ = 0;
    std::uint32_t buffer_ = 0;
    std::int32_t textureSize_ = -1;
    std::int32_t largestTexture_ = 0;
    unsigned width_ = 0;
    unsigned height_ = 0;
    bool started_ = false;
    bool lost_ = false;
    bool ready_ = false;
    bool drawnOnce_ = false;
};

}  // namespace veltrisa::web
