#pragma once

#include <array>
#include <cstddef>

#include "platform/Rgba.h"
#include "view/SpriteDraw.h"
#include "view/images/ImageFailure.h"

namespace veltrisa {

// The notice the window shows over everything else while any picture could
// not be loaded: a dark band along the window's bottom edge with a line for
// each such file saying what is wrong, each followed by the folders it was
// looked for in (shared by the files that have the same ones). It is made
// once at start-up and drawn in every frame with the status line's letters,
// which are built into the game and so are there whatever pictures are
// missing.

// As many lines as the window's height holds.
constexpr std::size_t NoticeLineCapacity = 14;
// Room for a line as wide as the window, even of letters that take four
// bytes each.
constexpr std::size_t NoticeLineBytes = 256;
// The most letters a line holds: more than the narrowest letters need to
// fill the window's width.
constexpr std::size_t NoticeLineLetters = 128;

// Where the lines go: a file's line at the margin, its folders indented, no
// line past the margin on the right; one line below the other, the band
// reaching a little above the first and below the last.
constexpr int NoticeMargin = 12;
constexpr int NoticeFolderIndent = 24;
constexpr int NoticeLinePitch = 32;
constexpr int NoticePadding = 6;

// White letters over black that lets a little of the picture through:
// legible over the title, the board and the panel alike.
constexpr Rgba NoticeBandColour{0, 0, 0, 200};
constexpr Rgba NoticeLetterColour{255, 255, 255, 255};

// One line of the notice: UTF-8 text, shortened to fit, and its left edge.
struct NoticeLine {
    char text[NoticeLineBytes] = {};
    int x = NoticeMargin;
};

struct ImageNotice {
    std::array<NoticeLine, NoticeLineCapacity> lines{};
    std::size_t lineCount = 0;

    bool empty() const { return lineCount == 0; }
};

// The notice for the failures, in their order; empty when there are none.
// A notice that would need more lines than the window holds ends in a line
// of "..." (the one-line messages name them all).
ImageNotice composeImageNotice(const ImageFailures& failures);

// The band, as one cell of a single white texel stretched over it and
// tinted NoticeBandColour, and the letters, cells of the status line's
// atlas tinted NoticeLetterColour.
using NoticeBandDrawList = DrawList<1>;
using NoticeLetterDrawList = DrawList<NoticeLineCapacity * NoticeLineLetters>;

struct NoticeDraws {
    NoticeBandDrawList band;
    NoticeLetterDrawList letters;
};

// The band's height for so many lines.
int noticeBandHeight(std::size_t lineCount);

// Lays the notice out as draws; nothing for an empty one. Allocates nothing.
void layoutImageNotice(const ImageNotice& notice, NoticeDraws& out);

}  // namespace veltrisa
