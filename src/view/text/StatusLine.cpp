#include "StatusLine.h"

#include <algorithm>

namespace veltrisa {

namespace {

// Walks the letters of a text as the line shows them: the pen starts at x,
// each letter is met at the pen plus its bearing, kerning applies between
// neighbours the atlas knows (skipped bytes are as if absent). Bounded by
// the line's capacity, so an unterminated buffer is safe too.
template <typename Visit>
void walkLetters(const char* text, int x, Visit visit) {
    if (text == nullptr) {
        return;
    }
    int pen = x;
    char previous = '\0';
    for (int i = 0; i < StatusTextCapacity - 1 && text[i] != '\0'; ++i) {
        const char c = text[i];
        const StatusGlyph* glyph = statusGlyph(c);
        if (glyph == nullptr) {
            continue;
        }
        if (previous != '\0') {
            pen += statusKerning(previous, c);
        }
        if (glyph->width > 0 && glyph->height > 0) {
            visit(*glyph, pen + glyph->bearingX);
        }
        pen += glyph->advance;
        previous = c;
    }
}

}  // namespace

const StatusGlyph* statusGlyph(char c) {
    if (c < StatusFirstGlyph || c > StatusLastGlyph) {
        return nullptr;
    }
    return &StatusGlyphs[c - StatusFirstGlyph];
}

int statusKerning(char first, char second) {
    const StatusKerningPair* begin = StatusKerning;
    const StatusKerningPair* end = StatusKerning + StatusKerningCount;
    const auto key = [](char a, char b) {
        return static_cast<unsigned>(static_cast<unsigned char>(a)) << 8U | static_cast<unsigned char>(b);
    };
    const unsigned wanted = key(first, second);
    const StatusKerningPair* found = std::lower_bound(
        begin, end, wanted,
        [&key](const StatusKerningPair& pair, unsigned k) { return key(pair.first, pair.second) < k; });
    return found != end && key(found->first, found->second) == wanted ? found->adjust : 0;
}

void layoutStatusLine(const StatusText& line, StatusLineDrawList& out) {
    out.clear();
    const int baseline = line.y + StatusLineAscent;
    walkLetters(line.text, line.x, [&out, baseline](const StatusGlyph& glyph, int left) {
        out.push(SheetCell{glyph.left, glyph.top, glyph.width, glyph.height}, static_cast<float>(left),
                 static_cast<float>(baseline - glyph.above));
    });
}

int statusLineRight(const char* text, int x) {
    int right = x;
    walkLetters(text, x, [&right](const StatusGlyph& glyph, int left) { right = std::max(right, left + glyph.width); });
    return right;
}

}  // namespace veltrisa
