#pragma once

#include <cstdint>

#include "platform/Rgba.h"

namespace veltrisa {

constexpr int StatusTextCapacity = 40;

// The game's one line of text: what it says, where its top-left sits and its
// colour. Each state sets it again every frame.
struct StatusText {
    char text[StatusTextCapacity] = {};
    int x = 303;
    int y = 113;
    Rgba colour{59, 44, 17, 255};
};

// The life line look, in the panel's title area, and the prompt look, at the
// window's top-left corner.
constexpr Rgba LifeLineColour{59, 44, 17, 255};
constexpr int LifeLineX = 293;
constexpr int LifeLineY = 113;
constexpr Rgba PromptColour{255, 255, 255, 255};

// Copies the text, cut to the line's capacity and always terminated.
void setStatusText(StatusText& line, const char* text);
void showLifeLineLook(StatusText& line);
void showPromptLook(StatusText& line);

// Writes "Hornet - Life:12" and its siblings into a 40-byte buffer, bounded
// and terminated. A species outside 0..3 writes the empty line.
void formatLifeLine(char (&lifeLine)[StatusTextCapacity], std::int32_t species, std::int32_t life);

}  // namespace veltrisa
