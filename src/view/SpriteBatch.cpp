#include "SpriteBatch.h"

#include <SFML/Graphics/PrimitiveType.hpp>
#include <SFML/Graphics/RenderStates.hpp>

namespace veltrisa {

void SpriteBatch::draw(sf::RenderTarget& target, const sf::Texture& sheet, const SpriteDraw* first,
                       const SpriteDraw* last) {
    std::size_t count = 0;
    for (const SpriteDraw* d = first; d != last && count < Capacity; ++d, ++count) {
        const auto left = static_cast<float>(d->cell.left);
        const auto top = static_cast<float>(d->cell.top);
        const auto width = static_cast<float>(d->cell.width);
        const auto height = static_cast<float>(d->cell.height);
        // Two triangles over the same corners and texture coordinates an
        // sf::Sprite uses.
        const sf::Vertex topLeft{{d->x, d->y}, sf::Color::White, {left, top}};
        const sf::Vertex bottomLeft{{d->x, d->y + height}, sf::Color::White, {left, top + height}};
        const sf::Vertex bottomRight{{d->x + width, d->y + height}, sf::Color::White, {left + width, top + height}};
        const sf::Vertex topRight{{d->x + width, d->y}, sf::Color::White, {left + width, top}};
        sf::Vertex* corners = &vertices_[count * VerticesPerSprite];
        corners[0] = topLeft;
        corners[1] = bottomLeft;
        corners[2] = topRight;
        corners[3] = topRight;
        corners[4] = bottomLeft;
        corners[5] = bottomRight;
    }
    if (count == 0) {
        return;
    }
    sf::RenderStates states;
    states.texture = &sheet;
    target.draw(vertices_, count * VerticesPerSprite, sf::PrimitiveType::Triangles, states);
}

}  // namespace veltrisa
