#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>

#include "StatusText.h"

namespace veltrisa {

// The status line's character size in pixels.
constexpr unsigned StatusCharacterSize = 30;

// Draws the status line in the game's built-in font at 30 pixels. The line's
// position is the top-left of the line: the tops of the tall lower-case
// letters (l, f, k...) sit on its y, and the first letter starts at its x
// after the font's own side bearing. Every line sits on the same baseline
// whatever its letters, and an unchanged line costs no conversion.
class StatusTextView {
public:
    StatusTextView();
    StatusTextView(const StatusTextView&) = delete;
    StatusTextView& operator=(const StatusTextView&) = delete;

    void draw(sf::RenderTarget& target, const StatusText& line);

    // How far below a text's position SFML puts the top of a tall letter:
    // the amount the line is lifted by.
    float lineTopOffset() const { return lineTop_; }

private:
    void showText(const char* text);

    // The font before the text, which is made with it.
    sf::Font font_;
    sf::Text text_;
    float lineTop_ = 0.0F;
    // The text the sf::Text holds, to skip rebuilding it while it is unchanged.
    char shownText_[StatusTextCapacity] = {};
};

}  // namespace veltrisa
