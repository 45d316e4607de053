#pragma once

#include <cstddef>

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include "StatusText.h"
#include "text/StatusLine.h"

namespace veltrisa {

// Draws the status line's letters from the glyph atlas built into the game,
// laid out by layoutStatusLine, tinted with the line's colour: the same
// pixels wherever SFML comes from. Kept only until the platform's canvas
// draws the layout itself.
class StatusTextView {
public:
    StatusTextView() = default;
    StatusTextView(const StatusTextView&) = delete;
    StatusTextView& operator=(const StatusTextView&) = delete;

    void draw(sf::RenderTarget& target, const StatusText& line);

private:
    static constexpr std::size_t VerticesPerLetter = 6;

    // Loaded at the first draw, when a target (and so OpenGL) is there.
    sf::Texture atlas_;
    bool atlasTried_ = false;
    bool atlasLoaded_ = false;
    StatusLineDrawList letters_;
    sf::Vertex vertices_[StatusLineDrawList::capacity() * VerticesPerLetter];
};

}  // namespace veltrisa
