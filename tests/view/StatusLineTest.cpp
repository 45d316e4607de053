#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/WindowSettings.h"
#include "view/StatusText.h"
#include "view/text/StatusGlyphAtlas.h"
#include "view/text/StatusGlyphs.h"
#include "view/text/StatusLine.h"

namespace veltrisa {
namespace {

StatusText lineAt(const char* text, int x, int y) {
    StatusText line;
    setStatusText(line, text);
    line.x = x;
    line.y = y;
    return line;
}

StatusLineDrawList layout(const StatusText& line) {
    StatusLineDrawList draws;
    layoutStatusLine(line, draws);
    return draws;
}

// The box around a line's sprites in window pixels (right and bottom one
// past the last column and row).
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

Box boxOf(const StatusLineDrawList& draws) {
    Box box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (const SpriteDraw& d : draws) {
        box.left = std::min(box.left, static_cast<int>(d.x));
        box.top = std::min(box.top, static_cast<int>(d.y));
        box.right = std::max(box.right, static_cast<int>(d.x) + d.cell.width);
        box.bottom = std::max(box.bottom, static_cast<int>(d.y) + d.cell.height);
    }
    return box;
}

bool sameDraws(const StatusLineDrawList& a, const StatusLineDrawList& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(a[i].cell == b[i].cell) || a[i].x != b[i].x || a[i].y != b[i].y) {
            return false;
        }
    }
    return true;
}

// ---- Layout ----------------------------------------------------------------

TEST(StatusLineLayout, TallLettersTouchTheLineTopAndEveryLineSharesOneBaseline) {
    struct Case {
        const char* text;
        bool tallLetters;
    };
    // None of these has a letter that reaches below the baseline, so the
    // bottom of its sprites is the baseline.
    const Case cases[] = {
        {"Kitten - Life:12", true},
        {"Turtle - Life:3", true},
        {"Select a tile to move to.", true},
        {"l", true},
        {"xvz", false},
        {"mn", false},
    };
    const StatusText places[] = {lineAt("", LifeLineX, LifeLineY), lineAt("", 0, 0), lineAt("", 17, 201)};
    int baseline = -1;
    for (const StatusText& place : places) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.text << " at (" << place.x << ", " << place.y << ")");
            const StatusLineDrawList draws = layout(lineAt(c.text, place.x, place.y));
            ASSERT_GT(draws.size(), 0U);
            const Box box = boxOf(draws);
            if (baseline < 0) {
                baseline = box.bottom - place.y;
            }
            EXPECT_EQ(box.bottom - place.y, baseline);
            if (c.tallLetters) {
                EXPECT_EQ(box.top, place.y);
            } else {
                EXPECT_GT(box.top, place.y + 3);
            }
        }
    }
    EXPECT_EQ(baseline, StatusLineAscent);
}

TEST(StatusLineLayout, FirstLetterStartsAtXPlusItsOwnBearing) {
    struct Case {
        const char* text;
        char first;     // the first letter with ink
        int penBefore;  // how far the pen has moved before it
    };
    const int space = statusGlyph(' ')->advance;
    const Case cases[] = {
        {"Jellyfish - Life:13", 'J', 0},         {"Kitten - Life:12", 'K', 0}, {"l", 'l', 0},
        {"Select a creature to crown.", 'S', 0}, {" x", 'x', space},           {"  Wits", 'W', 2 * space},
    };
    // The bearings differ in sign, so a layout that ignored them or took
    // another letter's would be caught.
    EXPECT_LT(statusGlyph('J')->bearingX, 0);
    EXPECT_GT(statusGlyph('K')->bearingX, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const StatusLineDrawList draws = layout(lineAt(c.text, 293, 113));
        ASSERT_GT(draws.size(), 0U);
        const StatusGlyph& first = *statusGlyph(c.first);
        EXPECT_EQ(draws[0].x, static_cast<float>(293 + c.penBefore + first.bearingX));
        EXPECT_EQ(draws[0].cell, (SheetCell{first.left, first.top, first.width, first.height}));
    }
}

TEST(StatusLineLayout, LettersFollowAtTheSumOfAdvancesAndKerning) {
    // Pairs the font kerns and pairs it does not, spaces and digits.
    const char* texts[] = {"To", "AVA", "Ty:", "Life:13", "r. Yo", "abc", "Select a mate of the same species."};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const StatusLineDrawList draws = layout(lineAt(text, 40, 60));
        std::size_t d = 0;
        int pen = 40;
        for (std::size_t i = 0; text[i] != '\0'; ++i) {
            const StatusGlyph& glyph = *statusGlyph(text[i]);
            if (i > 0) {
                pen += statusKerning(text[i - 1], text[i]);
            }
            if (glyph.width > 0) {
                ASSERT_LT(d, draws.size());
                EXPECT_EQ(draws[d].x, static_cast<float>(pen + glyph.bearingX)) << "letter " << i;
                EXPECT_EQ(draws[d].y, static_cast<float>(60 + StatusLineAscent - glyph.above)) << "letter " << i;
                ++d;
            }
            pen += glyph.advance;
        }
        EXPECT_EQ(d, draws.size());
    }
    // The kerning is really there: "To" is tighter than its advances.
    EXPECT_LT(statusKerning('T', 'o'), 0);
    EXPECT_LT(statusKerning('A', 'V'), 0);
    EXPECT_EQ(statusKerning('a', 'b'), 0);
}

TEST(StatusLineLayout, KerningFindsEveryPairOfTheTableAndNothingElse) {
    ASSERT_GT(StatusKerningCount, 0U);
    for (std::size_t i = 0; i < StatusKerningCount; ++i) {
        const StatusKerningPair& pair = StatusKerning[i];
        EXPECT_NE(pair.adjust, 0);
        EXPECT_EQ(statusKerning(pair.first, pair.second), pair.adjust) << pair.first << pair.second;
        if (i > 0) {
            const StatusKerningPair& before = StatusKerning[i - 1];
            EXPECT_TRUE(before.first < pair.first || (before.first == pair.first && before.second < pair.second))
                << "sorted at " << i;
        }
    }
    // Around the ends of the table and bytes outside the atlas.
    EXPECT_EQ(statusKerning(' ', ' '), 0);
    EXPECT_EQ(statusKerning('~', '~'), 0);
    EXPECT_EQ(statusKerning('\0', 'A'), 0);
    EXPECT_EQ(statusKerning('T', '\x80'), 0);
    EXPECT_EQ(statusKerning('\xff', '\xff'), 0);
}

TEST(StatusLineLayout, BytesWithoutALetterAreSkippedAsIfAbsent) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"Li\x01"
         "fe:13",
         "Life:13"},
        {"\tTo\n", "To"},
        {"T\x7fo", "To"},  // DEL between a kerned pair: still kerned
        {"\x80Hornet\xff", "Hornet"},
        {"\x1b[0m", "[0m"},
        {"\x01\x02\x7f\x80\xfe", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const StatusText line = lineAt(c.text, 293, 113);
        EXPECT_TRUE(sameDraws(layout(line), layout(lineAt(c.shown, 293, 113))));
        EXPECT_EQ(statusLineRight(line.text, 293), statusLineRight(c.shown, 293));
    }
    EXPECT_EQ(statusGlyph('\x1f'), nullptr);
    EXPECT_EQ(statusGlyph('\x7f'), nullptr);
    EXPECT_EQ(statusGlyph('\xe9'), nullptr);
    ASSERT_NE(statusGlyph(' '), nullptr);
    ASSERT_NE(statusGlyph('~'), nullptr);
}

TEST(StatusLineLayout, EmptyAndBlankLinesDrawNothingAndClearTheList) {
    StatusLineDrawList draws;
    layoutStatusLine(lineAt("Hornet - Life:12", 293, 113), draws);
    ASSERT_GT(draws.size(), 0U);
    for (const char* text : {"", "   ", " \t "}) {
        layoutStatusLine(lineAt("Hornet - Life:12", 293, 113), draws);
        layoutStatusLine(lineAt(text, 293, 113), draws);
        EXPECT_EQ(draws.size(), 0U) << "'" << text << "'";
        EXPECT_EQ(statusLineRight(text, 293), 293);
    }
    EXPECT_EQ(statusLineRight(nullptr, 5), 5);
}

TEST(StatusLineLayout, AFullLineFitsTheListAndAnUnendedBufferStopsAtTheCapacity) {
    // The widest letters, as many as a line holds.
    StatusText full = lineAt("", 0, 0);
    std::memset(full.text, 'W', sizeof full.text);
    full.text[StatusTextCapacity - 1] = '\0';
    StatusLineDrawList draws;
    layoutStatusLine(full, draws);
    EXPECT_EQ(draws.size(), static_cast<std::size_t>(StatusTextCapacity - 1));
    EXPECT_EQ(boxOf(draws).right, statusLineRight(full.text, 0));

    // Every byte a letter, no terminator: the layout reads no further than
    // the line's capacity less one, as a terminated line would hold.
    StatusText unended = lineAt("", 0, 0);
    std::memset(unended.text, 'W', sizeof unended.text);
    layoutStatusLine(unended, draws);
    EXPECT_EQ(draws.size(), static_cast<std::size_t>(StatusTextCapacity - 1));
    EXPECT_EQ(statusLineRight(unended.text, 0), statusLineRight(full.text, 0));
}

// ---- The game's own lines --------------------------------------------------

// The prompts the game shows, read from the states that show them, so that
// a new or longer prompt is checked too.
std::vector<std::string> gamePrompts() {
    std::ifstream file(std::string(VELTRISA_SOURCE_DIR) + "/src/app/game/StateHandlers.cpp");
    std::stringstream source;
    source << file.rdbuf();
    const std::string text = source.str();
    // Each call as the states write it: showPrompt(game, "...").
    const std::string call = "showPrompt(game, \"";
    std::vector<std::string> prompts;
    for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
        const std::size_t start = at + call.size();
        const std::size_t end = text.find('"', start);
        if (end == std::string::npos) break;
        prompts.push_back(text.substr(start, end - start));
    }
    return prompts;
}

TEST(StatusLineFits, EveryPromptOfTheGameFitsTheWindow) {
    const std::vector<std::string> prompts = gamePrompts();
    ASSERT_GE(prompts.size(), 5U) << "the prompts of crown, kill, mate, offspring and move";
    for (const std::string& prompt : prompts) {
        SCOPED_TRACE(prompt);
        StatusText line;
        setStatusText(line, prompt.c_str());
        ASSERT_EQ(std::string(line.text), prompt) << "cut to the line's capacity";
        showPromptLook(line);
        const Box box = boxOf(layout(line));
        EXPECT_GE(box.left, 0);
        EXPECT_GE(box.top, 0);
        EXPECT_LE(box.right, GamePictureWidth);
        EXPECT_LE(box.bottom, GamePictureHeight);
        EXPECT_EQ(statusLineRight(line.text, line.x), box.right);
    }
}

TEST(StatusLineFits, LifeLinesUpToTwoDigitsStayOnTheNamePlate) {
    // The name plate as the window tests bound the life line's ink: the
    // panel sits at (272, 100), the plate's border starts at panel column
    // 14, the panel ends at column 256, and the plate spans rows 6 to 52
    // with its rails. The widest line, "Jellyfish - Life:-99", ends 2
    // pixels short of the panel's edge; three-digit Jellyfish lines run over
    // the frame, as they did with the font drawn at run time.
    const Box plate{272 + 14, 100 + 6, 272 + 256, 100 + 52};
    int widest = 0;
    for (std::int32_t species = 0; species < 4; ++species) {
        for (std::int32_t life = -99; life <= 99; ++life) {
            char text[StatusTextCapacity];
            formatLifeLine(text, species, life);
            StatusText line;
            setStatusText(line, text);
            showLifeLineLook(line);
            const Box box = boxOf(layout(line));
            widest = std::max(widest, box.right);
            ASSERT_GE(box.left, plate.left) << text;
            ASSERT_GE(box.top, plate.top) << text;
            ASSERT_LE(box.right, plate.right) << text;
            ASSERT_LE(box.bottom, plate.bottom) << text;
            ASSERT_EQ(statusLineRight(line.text, line.x), box.right) << text;
        }
    }
    // The bound is met closely: a line a few pixels wider would fail.
    EXPECT_GT(widest, plate.right - 8);
}

// ---- The atlas and its metrics ---------------------------------------------

struct Atlas {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint8_t alpha(int x, int y) const {
        return rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4 +
                    3];
    }
};

// The atlas as the game decodes it for its texture.
Atlas decodeBuiltInAtlas() {
    const RgbaImage& picture = statusGlyphAtlas();
    Atlas atlas;
    atlas.width = static_cast<int>(picture.width);
    atlas.height = static_cast<int>(picture.height);
    atlas.rgba = picture.pixels;
    return atlas;
}

TEST(StatusGlyphAtlas, BuiltInPictureIsWhiteAndAsLargeAsTheMetricsSay) {
    const Atlas atlas = decodeBuiltInAtlas();
    ASSERT_FALSE(atlas.rgba.empty()) << "the built-in atlas does not decode";
    EXPECT_EQ(atlas.width, StatusAtlasWidth);
    EXPECT_EQ(atlas.height, StatusAtlasHeight);
    std::size_t notWhite = 0;
    bool wholePixel = false;
    for (std::size_t i = 0; i < atlas.rgba.size(); i += 4) {
        notWhite += atlas.rgba[i] != 255 || atlas.rgba[i + 1] != 255 || atlas.rgba[i + 2] != 255;
        wholePixel = wholePixel || atlas.rgba[i + 3] == 255;
    }
    // The line's colour times white is the line's colour.
    EXPECT_EQ(notWhite, 0U);
    EXPECT_TRUE(wholePixel) << "somewhere a letter covers a whole pixel";
}

TEST(StatusGlyphAtlas, EachLetterHasInkOnEveryEdgeOfItsRectangleAndEmptyPaddingAround) {
    const Atlas atlas = decodeBuiltInAtlas();
    ASSERT_EQ(atlas.width, StatusAtlasWidth);
    ASSERT_EQ(atlas.height, StatusAtlasHeight);
    // Which pixels belong to a letter's rectangle or its padding ring.
    std::vector<int> owner(static_cast<std::size_t>(atlas.width) * atlas.height, -1);
    for (std::size_t i = 0; i < StatusGlyphCount; ++i) {
        const StatusGlyph& g = StatusGlyphs[i];
        const char c = static_cast<char>(StatusFirstGlyph + static_cast<int>(i));
        SCOPED_TRACE(testing::Message() << "'" << c << "'");
        EXPECT_GT(g.advance, 0);
        if (c == ' ') {
            EXPECT_EQ(g.width * g.height, 0);
            continue;
        }
        ASSERT_GT(g.width, 0);
        ASSERT_GT(g.height, 0);
        // The padding ring lies inside the atlas too.
        ASSERT_GE(g.left, 1);
        ASSERT_GE(g.top, 1);
        ASSERT_LE(g.left + g.width + 1, atlas.width);
        ASSERT_LE(g.top + g.height + 1, atlas.height);
        bool top = false;
        bool bottom = false;
        bool left = false;
        bool right = false;
        for (int x = g.left; x < g.left + g.width; ++x) {
            top = top || atlas.alpha(x, g.top) != 0;
            bottom = bottom || atlas.alpha(x, g.top + g.height - 1) != 0;
        }
        for (int y = g.top; y < g.top + g.height; ++y) {
            left = left || atlas.alpha(g.left, y) != 0;
            right = right || atlas.alpha(g.left + g.width - 1, y) != 0;
        }
        EXPECT_TRUE(top && bottom && left && right) << "the rectangle is tight around the ink";
        for (int y = g.top - 1; y <= g.top + g.height; ++y) {
            for (int x = g.left - 1; x <= g.left + g.width; ++x) {
                const bool ring = y < g.top || y == g.top + g.height || x < g.left || x == g.left + g.width;
                if (ring) {
                    ASSERT_EQ(atlas.alpha(x, y), 0) << "padding at (" << x << ", " << y << ")";
                } else {
                    int& who = owner[static_cast<std::size_t>(y) * atlas.width + x];
                    ASSERT_EQ(who, -1) << "rectangles overlap at (" << x << ", " << y << ")";
                    who = static_cast<int>(i);
                }
            }
        }
    }
    // No ink outside the letters' rectangles.
    for (int y = 0; y < atlas.height; ++y) {
        for (int x = 0; x < atlas.width; ++x) {
            if (owner[static_cast<std::size_t>(y) * atlas.width + x] < 0) {
                ASSERT_EQ(atlas.alpha(x, y), 0) << "stray ink at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(StatusGlyphAtlas, LineTopIsTheTopOfTheTallLetters) {
    EXPECT_EQ(statusGlyph('l')->above, StatusLineAscent);
    for (const char c : {'b', 'd', 'f', 'h', 'k'}) {
        EXPECT_EQ(statusGlyph(c)->above, StatusLineAscent) << c;
    }
    // Letters without ascenders sit on the baseline below the top.
    for (const char c : {'a', 'm', 'x'}) {
        EXPECT_EQ(statusGlyph(c)->above, statusGlyph(c)->height) << c;
        EXPECT_LT(statusGlyph(c)->above, StatusLineAscent - 3) << c;
    }
}

}  // namespace
}  // namespace veltrisa
