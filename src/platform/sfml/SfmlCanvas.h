#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include "platform/Canvas.h"

namespace veltrisa::sfml {

// The canvas on SFML: textures held as sf::Texture, sampled nearest-pixel,
// and triangles drawn with SFML's default alpha blending onto whichever
// render target the frame goes to (the window, or the off-screen picture
// that an enlarged window shows).
class SfmlCanvas final : public Canvas {
public:
    SfmlCanvas() = default;
    SfmlCanvas(const SfmlCanvas&) = delete;
    SfmlCanvas& operator=(const SfmlCanvas&) = delete;

    void setTarget(sf::RenderTarget* target) { target_ = target; }

    TextureId addTexture(const RgbaImage& picture) override;
    void clear(Rgba colour) override;
    void drawTriangles(TextureId texture, const Vertex* vertices, std::size_t count) override;

private:
    // Vertices are handed to SFML in chunks of this many: a whole board
    // fits one, so a frame's every list is one draw call.
    static constexpr std::size_t ChunkVertices = 6 * 1024;

    sf::RenderTarget* target_ = nullptr;
    // Made at start-up only; each texture keeps its address for SFML.
    std::vector<std::unique_ptr<sf::Texture>> textures_;
    sf::Vertex chunk_[ChunkVertices];
};

}  // namespace veltrisa::sfml
