/*
 * Turns the laid-out status line into textured triangles and submits them in a single draw call.
 * The first draw loads the atlas; each draw then lays the letters out afresh, builds their
 * vertices in a member buffer and draws the part it filled.
 */
#include "StatusTextView.h"

#include <SFML/Graphics/PrimitiveType.hpp>
#include <SFML/Graphics/RenderStates.hpp>

#include "text/StatusGlyphAtlas.h"

namespace veltrisa {

void StatusTextView::draw(sf::RenderTarget& target, const StatusText& line) {
    // Marked as tried before loading, so a failed load is not repeated every frame.
    if (!atlasTried_) {
        atlasTried_ = true;
        // Should the atlas ever fail to load, the line draws nothing.
        atlasLoaded_ = atlas_.loadFromMemory(StatusGlyphsPng, StatusGlyphsPngSize);
    }
    layoutStatusLine(line, letters_);
    if (!atlasLoaded_ || letters_.size() == 0) {
        return;
    }
    // The atlas is white; the vertex colour tints it to the line's colour.
    const sf::Color colour(line.colour.r, line.colour.g, line.colour.b, line.colour.a);
    std::size_t count = 0;
    for (const SpriteDraw& d : letters_) {
        const auto left = static_cast<float>(d.cell.left);
        const auto top = static_cast<float>(d.cell.top);
        const auto width = static_cast<float>(d.cell.width);
        const auto height = static_cast<float>(d.cell.height);
        const sf::Vertex topLeft{{d.x, d.y}, colour, {left, top}};
        const sf::Vertex bottomLeft{{d.x, d.y + height}, colour, {left, top + height}};
        const sf::Vertex bottomRight{{d.x + width, d.y + height}, colour, {left + width, top + height}};
        const sf::Vertex topRight{{d.x + width, d.y}, colour, {left + width, top}};
        // Each letter takes six vertices, two triangles sharing the top-right to bottom-left
        // diagonal, so the third letter starts at 12. The buffer is sized for the list's full
        // capacity, so count cannot run past it.
        sf::Vertex* corners = &vertices_[count * VerticesPerLetter];
        corners[0] = topLeft;
        corners[1] = bottomLeft;
        corners[2] = topRight;
        corners[3] = topRight;
        corners[4] = bottomLeft;
        corners[5] = bottomRight;
        ++count;
    }
    sf::RenderStates states;
    states.texture = &atlas_;
    target.draw(vertices_, count * VerticesPerLetter, sf::PrimitiveType::Triangles, states);
}

}  // namespace veltrisa
