#pragma once

#include <cstddef>
#include <string_view>

#include "view/text/StatusGlyphs.h"
#include "view/text/StatusLine.h"

namespace veltrisa {

// The notice's text is UTF-8, as the names of folders are, drawn with the
// status line's letters: printable ASCII shows as itself, and every other
// letter (one UTF-8 sequence, a control character, or a byte that begins no
// well-formed sequence) as this mark, one mark a letter.
constexpr char MissingLetterMark = '?';

// How many bytes the letter at the start of `text` takes: its UTF-8
// sequence when that is well formed, otherwise 1; 0 for an empty text.
std::size_t letterLength(std::string_view text);

// The glyph a letter of `length` bytes at the start of `text` shows as.
char shownLetter(std::string_view text, std::size_t length);

// Walks the letters as the notice shows them: the pen starts at x, each
// letter is met at the pen plus its bearing, kerning applies between the
// glyphs shown. `visit(glyph, left)` is called for every letter with ink.
template <typename Visit>
void walkNoticeLetters(std::string_view text, int x, Visit visit) {
    int pen = x;
    char previous = '\0';
    while (!text.empty()) {
        const std::size_t length = letterLength(text);
        const char shown = shownLetter(text, length);
        text.remove_prefix(length);
        const StatusGlyph* glyph = statusGlyph(shown);
        if (previous != '\0') {
            pen += statusKerning(previous, shown);
        }
        if (glyph->width > 0 && glyph->height > 0) {
            visit(*glyph, pen + glyph->bearingX);
        }
        pen += glyph->advance;
        previous = shown;
    }
}

// How many letters the text holds.
std::size_t letterCount(std::string_view text);

// The column just right of the text's ink laid out from x; x when it has
// no ink.
int noticeTextRight(std::string_view text, int x);

// Where a text too long for its line is cut, with "..." where letters were
// left out: at its end (a sentence), or in its middle (a folder, whose
// beginning and end say most).
enum class NoticeCut { End, Middle };

// Writes `lead` followed by `text` into `out` (`capacity` bytes, always
// terminated), laid out from x to end at or before `right` and to hold at
// most `mostLetters` letters: if it does not, `text` is cut where `cut`
// says, between whole letters, keeping as many as fit. Returns whether
// anything was left out. Used at start-up only: it allocates.
bool fitNoticeLine(std::string_view lead, std::string_view text, NoticeCut cut, int x, int right,
                   std::size_t mostLetters, char* out, std::size_t capacity);

}  // namespace veltrisa
