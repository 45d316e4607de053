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
        sf::Vertex* quad = &vertices_[count * 4];
        // The same corners and texture coordinates an sf::Sprite uses.
        quad[0] = sf::Vertex({d->x, d->y}, {left, top});
        quad[1] = sf::Vertex({d->x, d->y + height}, {left, top + height});
        quad[2] = sf::Vertex({d->x + width, d->y + height}, {left + width, top + height});
        quad[3] = sf::Vertex({d->x + width, d->y}, {left + width, top});
    }
    if (count == 0) {
        return;
    }
    sf::RenderStates states;
    states.texture = &sheet;
    target.draw(vertices_, count * 4, sf::Quads, states);
}

}  // namespace veltrisa
