#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Canvas.h"
#include "platform/RgbaImage.h"

namespace veltrisa::web {

// The canvas on WebGL 2: the page's 800 by 480 drawing buffer, textures
// sampled nearest-pixel and clamped to their edges, and triangles blended
// as the desktop blends them (straight alpha for colour; alpha added as
// src + dst * (1 - src.a)). The browser may drop the GL context at any
// time and give a new one later: the canvas keeps every picture it was
// given, and makes its program, buffer and textures again from them, under
// the same texture ids.
class WebCanvas final : public Canvas {
public:
    WebCanvas() = default;
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Asks the current context for the game's shader program, without
    // waiting for it.
    void startProgram();
    // Makes the GL objects in the current context; false when it cannot.
    bool start();
    // The context is gone: nothing is drawn until it comes back.
    void contextLost();
    // A new context is current: every GL object is made again.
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
    bool ready_ = false;
};

}  // namespace veltrisa::web
