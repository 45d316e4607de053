#include "StatusTextView.h"

#include <cmath>
#include <cstring>

#include "EmbeddedFont.h"
#include "sfml/SfmlPort.h"

namespace veltrisa {

namespace {
// The letter whose top marks the top of the line: as tall as any letter of
// the game's texts, and the same height as every other ascender.
constexpr char LineTopLetter[] = "l";
}  // namespace

StatusTextView::StatusTextView() : text_(sfml::makeText(font_, StatusCharacterSize)) {
    // The font reads the array as it needs glyphs; the array is static, so
    // it outlives the font. Should loading ever fail, the line draws nothing.
    if (!sfml::openFont(font_, StatusFont, StatusFontSize)) {
        return;
    }

    // SFML puts the first baseline a whole character size below the text's
    // position, so letters start some pixels lower. The lift comes from one
    // fixed letter rather than from each line's own bounds, so that lines
    // with and without tall letters keep one baseline.
    text_.setString(LineTopLetter);
    lineTop_ = std::round(sfml::textTop(text_));
    text_.setString("");
    text_.setOrigin({0.0F, lineTop_});
}

void StatusTextView::showText(const char* text) {
    if (std::strncmp(shownText_, text, StatusTextCapacity) == 0) {
        return;
    }
    std::strncpy(shownText_, text, StatusTextCapacity - 1);
    shownText_[StatusTextCapacity - 1] = '\0';
    text_.setString(shownText_);
}

void StatusTextView::draw(sf::RenderTarget& target, const StatusText& line) {
    if (line.text[0] == '\0') {
        return;
    }
    showText(line.text);
    text_.setPosition({static_cast<float>(line.x), static_cast<float>(line.y)});
    text_.setFillColor(sf::Color(line.colour.r, line.colour.g, line.colour.b, line.colour.a));
    target.draw(text_);
}

}  // namespace veltrisa
