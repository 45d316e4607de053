#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include "BoardDraws.h"
#include "SpriteDraw.h"

namespace veltrisa {

// Replays a list of sprite draws from one sheet as one textured vertex
// array: one draw call, and the same pixels as drawing the sprites one by
// one in that order, since triangles are blended in the order they come.
class SpriteBatch {
public:
    static constexpr std::size_t Capacity = BoardDrawCapacity;
    // Two triangles a sprite: every SFML version draws triangles.
    static constexpr std::size_t VerticesPerSprite = 6;

    void draw(sf::RenderTarget& target, const sf::Texture& sheet, const SpriteDraw* first, const SpriteDraw* last);

    template <typename List>
    void draw(sf::RenderTarget& target, const sf::Texture& sheet, const List& draws) {
        draw(target, sheet, draws.begin(), draws.end());
    }

private:
    sf::Vertex vertices_[Capacity * VerticesPerSprite];
};

}  // namespace veltrisa
