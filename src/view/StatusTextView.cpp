#include "StatusTextView.h"

namespace veltrisa {

StatusTextView::StatusTextView() {
    text_.setFont(font_);
    text_.setCharacterSize(30);
}

void StatusTextView::draw(sf::RenderTarget& target, const StatusLine& line) {
    if (line.text[0] == '\0') {
        return;
    }
    text_.setString(line.text);
    text_.setPosition(static_cast<float>(line.x), static_cast<float>(line.y));
    text_.setFillColor(sf::Color(line.colour.r, line.colour.g, line.colour.b, line.colour.a));
    target.draw(text_);
}

}  // namespace veltrisa
