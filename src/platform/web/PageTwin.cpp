/*
 * Compares each new screen text with a stored copy of what the page last received, and passes on
 * only the parts that differ. Each part that differs is copied into that stored state first, and
 * the page is then called through small JavaScript bridges. The first call sends the words and the
 * places whatever they hold, since nothing has reached the page yet. Spoken sentences go by a
 * counter instead of by their wording.
 */
#include "platform/web/PageTwin.h"

#include <emscripten/emscripten.h>

#include <cstring>

namespace veltrisa::web {

namespace {

// The page's side (page.js, Module.veltrisaTwin); a page without it shows
// the game alone.
EM_JS(void, twinStatus, (const char* text), {
    if (Module["veltrisaTwin"]) Module["veltrisaTwin"].status(UTF8ToString(text));
});
EM_JS(void, twinCell, (int row, int column, const char* name), {
    if (Module["veltrisaTwin"]) Module["veltrisaTwin"].cell(row, column, UTF8ToString(name));
});
EM_JS(void, twinButton, (int index, const char* name), {
    if (Module["veltrisaTwin"]) Module["veltrisaTwin"].button(index, UTF8ToString(name));
});
EM_JS(void, twinTraits, (const char* text), {
    if (Module["veltrisaTwin"]) Module["veltrisaTwin"].traits(UTF8ToString(text));
});
EM_JS(void, twinPlace, (int title, int row, int column, int panel, int focus), {
    if (Module["veltrisaTwin"]) Module["veltrisaTwin"].place(title != 0, row, column, panel != 0, focus);
});
EM_JS(void, twinSay, (const char* sentence), {
    if (Module["veltrisaTwin"]) Module["veltrisaTwin"].say(UTF8ToString(sentence));
});

// Bytes after the terminator do not count, so leftovers in a buffer cause no update.
bool differ(const char* shown, const char* now) { return std::strcmp(shown, now) != 0; }

// Both arrays must have the same size N, or the call does not compile.
template <std::size_t N>
void copy(char (&to)[N], const char (&from)[N]) {
    std::memcpy(to, from, N);
    // UTF8ToString reads up to a zero byte, so the last byte is forced to be one.
    to[N - 1] = '\0';
}

}  // namespace

void PageTwin::show(const ScreenText& text) {
    // The words first, then where the cursor and the panel stand, which may
    // move the focus onto them; a sentence last, once what it tells of is
    // in place.
    if (first_ || differ(shown_.status, text.status)) {
        copy(shown_.status, text.status);
        twinStatus(shown_.status);
    }
    for (int row = 0; row < ScreenText::BoardSide; ++row) {
        for (int column = 0; column < ScreenText::BoardSide; ++column) {
            if (first_ || differ(shown_.cells[row][column], text.cells[row][column])) {
                copy(shown_.cells[row][column], text.cells[row][column]);
                // The page gets cells counted from one: cells[0][0] goes out as row 1, column 1.
                // Button indexes below stay counted from zero.
                twinCell(row + 1, column + 1, shown_.cells[row][column]);
            }
        }
    }
    for (int button = 0; button < ScreenText::ButtonCount; ++button) {
        if (first_ || differ(shown_.buttonNames[button], text.buttonNames[button])) {
            copy(shown_.buttonNames[button], text.buttonNames[button]);
            twinButton(button, shown_.buttonNames[button]);
        }
    }
    if (first_ || differ(shown_.traits, text.traits)) {
        copy(shown_.traits, text.traits);
        twinTraits(shown_.traits);
    }
    // These five values travel in one call, so a change in one sends them all again.
    if (first_ || shown_.titleShown != text.titleShown || shown_.cursorRow != text.cursorRow ||
        shown_.cursorColumn != text.cursorColumn || shown_.panelShown != text.panelShown ||
        shown_.panelFocus != text.panelFocus) {
        shown_.titleShown = text.titleShown;
        shown_.cursorRow = text.cursorRow;
        shown_.cursorColumn = text.cursorColumn;
        shown_.panelShown = text.panelShown;
        shown_.panelFocus = text.panelFocus;
        twinPlace(text.titleShown ? 1 : 0, text.cursorRow, text.cursorColumn, text.panelShown ? 1 : 0, text.panelFocus);
    }
    // The first look says nothing that was said before the page looked.
    if (!first_ && shown_.sentenceCount != text.sentenceCount) {
        // The same words with a new count are said again; a count that goes from 3 to 5 between
        // calls says only the latest sentence.
        copy(shown_.sentence, text.sentence);
        twinSay(shown_.sentence);
    }
    // Stored on the first call too: if that one has count 4, the next speaks only when its count
    // is no longer 4.
    shown_.sentenceCount = text.sentenceCount;
    first_ = false;
}

}  // namespace veltrisa::web
