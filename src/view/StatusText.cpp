/*
 * Fills in the status line: text goes through a bounded copy, while the look functions set only
 * position and colour, so the two can be set in either order.
 */
#include "StatusText.h"

#include <cstdio>

namespace veltrisa {

void setStatusText(StatusText& line, const char* text) {
    int i = 0;
    // Null gives an empty line; otherwise at most 39 characters are copied, leaving room for the
    // terminator.
    for (; text != nullptr && text[i] != '\0' && i < StatusTextCapacity - 1; ++i) {
        line.text[i] = text[i];
    }
    line.text[i] = '\0';
}

void showLifeLineLook(StatusText& line) {
    line.x = LifeLineX;
    line.y = LifeLineY;
    line.colour = LifeLineColour;
}

void showPromptLook(StatusText& line) {
    line.x = 0;
    line.y = 0;
    line.colour = PromptColour;
}

void formatLifeLine(char (&lifeLine)[StatusTextCapacity], std::int32_t species, std::int32_t life) {
    static const char* const Formats[] = {
        "Hornet - Life:%i",
        "Jellyfish - Life:%i",
        "Turtle - Life:%i",
        "Kitten - Life:%i",
    };
    // Checked first because species indexes Formats.
    if (species < 0 || species > 3) {
        lifeLine[0] = '\0';
        return;
    }
    std::snprintf(lifeLine, sizeof lifeLine, Formats[species], static_cast<int>(life));
}

}  // namespace veltrisa
