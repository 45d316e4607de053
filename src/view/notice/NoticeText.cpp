#include "view/notice/NoticeText.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace veltrisa {

namespace {

bool continuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

constexpr std::string_view Ellipsis = "...";

}  // namespace

std::size_t letterLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    // The second byte's range for each lead, as UTF-8 allows it: no
    // overlong forms, no surrogates, nothing past U+10FFFF.
    std::size_t length = 1;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 1 || text.size() < length) {
        return 1;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high) {
        return 1;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!continuation(static_cast<unsigned char>(text[i]))) {
            return 1;
        }
    }
    return length;
}

char shownLetter(std::string_view text, std::size_t length) {
    if (length == 1 && text[0] >= StatusFirstGlyph && text[0] <= StatusLastGlyph) {
        return text[0];
    }
    return MissingLetterMark;
}

std::size_t letterCount(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        text.remove_prefix(letterLength(text));
        ++count;
    }
    return count;
}

int noticeTextRight(std::string_view text, int x) {
    int right = x;
    walkNoticeLetters(text, x,
                      [&right](const StatusGlyph& glyph, int left) { right = std::max(right, left + glyph.width); });
    return right;
}

bool fitNoticeLine(std::string_view lead, std::string_view text, NoticeCut cut, int x, int right,
                   std::size_t mostLetters, char* out, std::size_t capacity) {
    if (capacity == 0) {
        return true;
    }
    const auto fits = [&](const std::string& line) {
        return line.size() < capacity && noticeTextRight(line, x) <= right && letterCount(line) <= mostLetters;
    };
    const auto write = [out](const std::string& line) { std::memcpy(out, line.c_str(), line.size() + 1); };

    std::string whole(lead);
    whole += text;
    if (fits(whole)) {
        write(whole);
        return false;
    }
    // Where each letter of the text starts, and its end.
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); at += letterLength(text.substr(at))) {
        starts.push_back(at);
    }
    const std::size_t letters = starts.size();
    starts.push_back(text.size());
    // The line keeping `kept` of the text's letters: the first ones and the
    // last ones, a third before the cut and the rest after it when cut in
    // the middle.
    const auto shortened = [&](std::size_t kept) {
        const std::size_t before = cut == NoticeCut::End ? kept : kept / 3;
        const std::size_t after = kept - before;
        std::string line(lead);
        line += text.substr(0, starts[before]);
        line += Ellipsis;
        line += text.substr(starts[letters - after]);
        return line;
    };
    // Fewer letters make a narrower line, so the most that fit are found
    // by halving; kerning could in principle undo that by a pixel, which
    // the last check catches.
    std::size_t fitting = 0;
    std::size_t tooMany = letters;
    while (tooMany - fitting > 1) {
        const std::size_t middle = fitting + (tooMany - fitting) / 2;
        (fits(shortened(middle)) ? fitting : tooMany) = middle;
    }
    while (fitting > 0 && !fits(shortened(fitting))) {
        --fitting;
    }
    const std::string line = shortened(fitting);
    if (!fits(line)) {
        // Not even the lead and the dots fit: the whole line is cut at its
        // end instead (the notice's own leads are short enough never to be).
        if (lead.empty()) {
            out[0] = '\0';
            return true;
        }
        return fitNoticeLine({}, whole, NoticeCut::End, x, right, mostLetters, out, capacity);
    }
    write(line);
    return true;
}

}  // namespace veltrisa
