#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>

#include "StatusLine.h"

namespace veltrisa {

// Draws the status line in the game's own font at 30 pixels, its position
// taken as the top-left of the line.
class StatusTextView {
public:
    StatusTextView();
    StatusTextView(const StatusTextView&) = delete;
    StatusTextView& operator=(const StatusTextView&) = delete;

    void draw(sf::RenderTarget& target, const StatusLine& line);

private:
    sf::Font font_;
    sf::Text text_;
};

}  // namespace veltrisa
