/*
 * Keeps the game's textures and draws triangle lists with them onto the current target. A picture
 * added once is known afterwards by its index in textures_, which later draw calls hand back;
 * without a target, clearing and drawing do nothing.
 */
#include "platform/sfml/SfmlCanvas.h"

#include <algorithm>

#include <SFML/Graphics/PrimitiveType.hpp>
#include <SFML/Graphics/RenderStates.hpp>

#include "platform/RgbaImage.h"
#include "platform/sfml/SfmlVersion.h"

namespace veltrisa::sfml {

namespace {
sf::Color colourOf(Rgba colour) { return sf::Color(colour.r, colour.g, colour.b, colour.a); }
}  // namespace

TextureId SfmlCanvas::addTexture(const RgbaImage& picture) {
    if (picture.empty()) {
        return TextureId{};
    }
    auto texture = std::make_unique<sf::Texture>();
    if (!makeTexture(*texture, picture.width, picture.height)) {
        return TextureId{};
    }
    texture->update(picture.pixels.data());
    texture->setSmooth(false);
    textures_.push_back(std::move(texture));
    // The id is the position in the list, so textures must never be removed or reordered while ids
    // are in use.
    return TextureId{static_cast<std::int32_t>(textures_.size() - 1)};
}

void SfmlCanvas::clear(Rgba colour) {
    if (target_ != nullptr) {
        target_->clear(colourOf(colour));
    }
}

void SfmlCanvas::drawTriangles(TextureId texture, const Vertex* vertices, std::size_t count) {
    if (target_ == nullptr || !texture.valid() || static_cast<std::size_t>(texture.index) >= textures_.size()) {
        return;
    }
    sf::RenderStates states;
    states.texture = textures_[static_cast<std::size_t>(texture.index)].get();
    // Whole triangles only; a stray vertex or two at the end draws nothing.
    count -= count % 3;
    // ChunkVertices is 6144, a multiple of three, so no triangle is split between chunks. A count
    // of 7000 is cut to 6999 and drawn as 6144 and then 855.
    for (std::size_t done = 0; done < count; done += ChunkVertices) {
        const std::size_t size = std::min(ChunkVertices, count - done);
        for (std::size_t i = 0; i < size; ++i) {
            const Vertex& v = vertices[done + i];
            // With these default states SFML reads u and v as texture pixels, not as fractions.
            chunk_[i] = sf::Vertex{{v.x, v.y}, colourOf(v.colour), {v.u, v.v}};
        }
        target_->draw(chunk_, size, sf::PrimitiveType::Triangles, states);
    }
}

}  // namespace veltrisa::sfml
