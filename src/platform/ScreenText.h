#pragma once

#include <cstdint>

namespace veltrisa {

// What the game shows, as words: the text twin a screen reader reads beside
// the picture (the browser's page keeps it; the desktop has no use for it).
// Fixed-size, rewritten by the game every frame; every text is UTF-8 and
// ends at its first zero.
struct ScreenText {
    static constexpr int BoardSide = 12;
    static constexpr int LineCapacity = 128;
    static constexpr int CellCapacity = 96;
    static constexpr int ButtonCount = 5;

    // The title screen is up: the board, its cursor and the panel are not.
    bool titleShown = true;
    // The status line as it reads now: a prompt, a life line, or nothing.
    char status[LineCapacity] = {};
    // The cursor tile, rows and columns numbered from 1 as the help numbers
    // them, and every tile's name: its row and column, its terrain and the
    // creature there (species, life, crowned, dead). cells[row - 1][column - 1].
    std::int32_t cursorRow = 1;
    std::int32_t cursorColumn = 1;
    char cells[BoardSide][BoardSide][CellCapacity] = {};
    // The panel, while it is open: its five buttons' names, the one with the
    // focus, and the selected creature's ten traits in one text.
    bool panelShown = false;
    std::int32_t panelFocus = 0;
    char buttonNames[ButtonCount][24] = {};
    char traits[LineCapacity * 2] = {};
    // What the last action did, in one sentence ("Kitten crowned, life 9.").
    // The count grows with each sentence said, so that the same sentence
    // said twice is read twice.
    char sentence[LineCapacity] = {};
    std::uint32_t sentenceCount = 0;
};

}  // namespace veltrisa
