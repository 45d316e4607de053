// The window's notice of pictures that could not be loaded: its letters
// (folder names in any script, drawn with the status line's ASCII glyphs),
// its lines shortened to fit the window, what it says for each failure, and
// where it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/CpuCanvas.h"
#include "support/TestImages.h"
#include "view/FrameScene.h"
#include "view/images/GameImages.h"
#include "view/notice/ImageNotice.h"
#include "view/notice/NoticeText.h"
#include "view/text/StatusGlyphAtlas.h"

namespace veltrisa {
namespace {

namespace fs = std::filesystem;

// Where each letter of a text starts, and its end.
std::vector<std::size_t> letterBoundaries(std::string_view text) {
    // The list opens with 0 and grows by each letter's byte length, so a text of one ASCII letter
    // and one two-byte letter gives 0, 1, 3. The last entry is the text's own size. The loop ends
    // because letterLength gives at least one byte for text that is not empty, stray bytes
    // included.
    std::vector<std::size_t> at{0};
    while (at.back() < text.size()) at.push_back(at.back() + letterLength(text.substr(at.back())));
    return at;
}

// Offset 0 and the text's full size both count as boundaries, so an empty head or tail would pass
// here; the caller checks for an empty head itself.
bool isBoundary(std::string_view text, std::size_t at) {
    const std::vector<std::size_t> all = letterBoundaries(text);
    return std::find(all.begin(), all.end(), at) != all.end();
}

// The glyphs a text shows as, in order, ink or not.
std::string shownGlyphs(std::string_view text) {
    // One character is added for each letter, whatever its length in bytes. The tests below rely
    // on this when they use letterCount as an index into the returned string.
    std::string shown;
    while (!text.empty()) {
        const std::size_t length = letterLength(text);
        shown += shownLetter(text, length);
        text.remove_prefix(length);
    }
    return shown;
}

// ---- Letters ---------------------------------------------------------------

TEST(NoticeLetters, EachWellFormedSequenceIsOneLetterAndEachStrayByteOneMore) {
    // Some literals are split in two because a hex escape takes in every hex digit after it:
    // written in one piece, the 5, b or c that follows would become part of the escape. In the
    // malformed cases each byte of the broken sequence counts as a letter of its own, so the three
    // bytes of a surrogate show as three marks.
    const struct {
        const char* what;
        std::string text;
        std::string shown;
    } cases[] = {
        {"ASCII", "Ab c", "Ab c"},
        {"two bytes", "Zo\xC3\xAB", "Zo?"},
        {"three bytes",
         "\xE2\x82\xAC"
         "5",
         "?5"},
        {"four bytes", "\xF0\x9D\x84\x9E!", "?!"},
        {"Japanese", "\xE6\x97\xA5\xE6\x9C\xAC", "??"},
        {"controls and delete",
         "a\tb\x7F"
         "c",
         "a?b?c"},
        {"a stray continuation byte",
         "a\x80"
         "b",
         "a?b"},
        {"a sequence cut short by the end", "ab\xC3", "ab?"},
        {"a sequence cut short by ASCII",
         "\xE2\x82"
         "x",
         "??x"},
        {"an overlong slash", "\xC0\xAF", "??"},
        {"an overlong three-byte form", "\xE0\x80\xAF", "???"},
        {"a surrogate", "\xED\xA0\x80", "???"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"no such lead byte", "\xF5\xFF", "??"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shownGlyphs(c.text), c.shown);
        // Laid out, every letter with ink is one sprite of its glyph.
        std::vector<SheetCell> drawn;
        // The callback's second argument is ignored: this checks which glyphs are drawn and in
        // what order, not where they stand.
        walkNoticeLetters(c.text, 0, [&drawn](const StatusGlyph& glyph, int) {
            drawn.push_back(SheetCell{glyph.left, glyph.top, glyph.width, glyph.height});
        });
        std::vector<SheetCell> expected;
        for (char shown : c.shown) {
            const StatusGlyph& glyph = *statusGlyph(shown);
            // A glyph of width zero yields no sprite, so it is left out of the expected list just
            // as the walk must leave it out of the drawn one.
            if (glyph.width > 0) expected.push_back(SheetCell{glyph.left, glyph.top, glyph.width, glyph.height});
        }
        EXPECT_TRUE(drawn == expected);
    }
}

// ---- Shortening ------------------------------------------------------------

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// The table varies how many bytes and how many pixels a letter takes, since a line is limited by
// its width, its letter count and its buffer at once. Two short entries check that a folder which
// fits is passed through unchanged and reported as not cut.
TEST(NoticeLineFitting, AFolderTooLongIsCutInItsMiddleBetweenWholeLettersAndFits) {
    constexpr int X = 36;
    constexpr int Right = 788;
    const std::string lead = "in ";
    const struct {
        const char* what;
        std::string folder;
        bool cut;
    } cases[] = {
        {"short", "/home/ada/images", false},
        {"empty", "", false},
        {"long ASCII", "/home/ada/" + repeated("a folder with a long name/", 8) + "veltrisa/images", true},
        {"Windows", "C:\\Users\\Ada\\" + repeated("Spiele und Sachen\\", 6) + "veltrisa-1.0-windows-x64\\images", true},
        {"accents", "/home/zo\xC3\xAB/" + repeated("Spiel Ordner \xC3\xA9 \xC3\xBC/", 9) + "images", true},
        {"Japanese", "/home/" + repeated("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E/", 30) + "images", true},
        {"four-byte letters", "/" + repeated("\xF0\x9D\x84\x9E", 90) + "/images", true},
        {"stray bytes", "/srv/" + repeated("\xFF\x80 odd/", 30) + "images", true},
        {"narrow letters", "/" + repeated("i", 300), true},
        {"one long name", "/" + repeated("Wasserfall", 40), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        char out[NoticeLineBytes];
        // The return value says whether anything was left out. The lead is passed apart from the
        // folder, so the cut falls in the folder and "in " stays whole.
        const bool cut = fitNoticeLine(lead, c.folder, NoticeCut::Middle, X, Right, NoticeLineLetters, out, sizeof out);
        const std::string line = out;
        EXPECT_EQ(cut, c.cut) << line;
        EXPECT_LE(noticeTextRight(line, X), Right) << line;
        EXPECT_LE(letterCount(line), NoticeLineLetters) << line;
        // This one stops the test on failure, because the next line takes the folder's part by
        // skipping the lead's length.
        ASSERT_EQ(line.compare(0, lead.size(), lead), 0) << line;
        const std::string kept = line.substr(lead.size());
        if (!c.cut) {
            EXPECT_EQ(kept, c.folder);
            continue;
        }
        // What is left is the folder's first letters, the dots, its last
        // letters: both whole letters of it, and no letter drawn as a mark
        // that the folder did not draw as one.
        const std::size_t dots = kept.find("...");
        // No folder in the table holds three dots in a row, so the first "..." found is the cut
        // itself. A new case must keep to that, or head and tail would be split at the wrong
        // place.
        ASSERT_NE(dots, std::string::npos) << line;
        const std::string head = kept.substr(0, dots);
        const std::string tail = kept.substr(dots + 3);
        EXPECT_EQ(c.folder.compare(0, head.size(), head), 0) << line;
        EXPECT_EQ(c.folder.compare(c.folder.size() - tail.size(), tail.size(), tail), 0) << line;
        // Matching bytes alone would not show a split letter. In the Japanese folder "/home/"
        // takes 6 bytes and letters of three bytes follow, so a head of 10 bytes would still match
        // the folder's start, yet 10 lies inside a letter; 9 and 12 are boundaries.
        EXPECT_TRUE(isBoundary(c.folder, head.size())) << line;
        EXPECT_TRUE(isBoundary(c.folder, c.folder.size() - tail.size())) << line;
        // Head and tail are read here on their own, without their neighbours, and must still show
        // the same marks as inside the whole folder. The substr calls work because there is one
        // shown character per letter.
        EXPECT_EQ(shownGlyphs(head) + "..." + shownGlyphs(tail),
                  shownGlyphs(c.folder).substr(0, letterCount(head)) + "..." +
                      shownGlyphs(c.folder).substr(letterCount(c.folder) - letterCount(tail)));
        // Both ends keep something, the end more than the start, and the
        // line is filled: one more letter would not have fitted.
        EXPECT_GT(head.size(), 0U);
        EXPECT_GE(letterCount(tail), letterCount(head));
        // The 40 pixels are slack for the letter that did not fit: with Right at 788 a cut line
        // must end past 748. This holds for the narrow and the four-byte letters too, so
        // NoticeLineLetters and NoticeLineBytes have to be large enough that width is what stops
        // those lines.
        EXPECT_GT(noticeTextRight(line, X), Right - 40) << line;
    }
}

TEST(NoticeLineFitting, ASentenceTooLongIsCutAtItsEnd) {
    const std::string text =
        "tiles.png: the PNG holds a kind of data the game cannot read (abcd), and goes on and on and on";
    char out[NoticeLineBytes];
    // The lead takes up room as well, so the cut is measured on the whole sentence starting at x
    // 12.
    EXPECT_TRUE(fitNoticeLine("Cannot load ", text, NoticeCut::End, 12, 788, NoticeLineLetters, out, sizeof out));
    const std::string line = out;
    EXPECT_LE(noticeTextRight(line, 12), 788);
    // The checks below subtract 3 from the size, which would wrap round on a shorter line; the
    // bound also asks that some of the text is left after the lead.
    ASSERT_GT(line.size(), 20U);
    EXPECT_EQ(line.substr(line.size() - 3), "...");
    EXPECT_EQ(("Cannot load " + text).compare(0, line.size() - 3, line.substr(0, line.size() - 3)), 0) << line;
}

TEST(NoticeLineFitting, TheLineKeepsToItsBytesByWholeLetters) {
    // A buffer smaller than the line needs, with room in width: the cut
    // keeps to the bytes, and a two-byte letter is kept whole or not at all.
    const std::string folder = repeated("\xC3\xA9", 100);
    // Sixteen bytes leave 15 for text and one for the closing zero. The lead and the dots take 6,
    // and the remaining 9 hold four two-byte letters with one byte unused: one letter goes to the
    // start, three to the end.
    char out[16];
    // With no zero byte left in the buffer by chance, the string can end properly only if
    // fitNoticeLine writes the terminator itself.
    std::memset(out, 'x', sizeof out);
    // A width of 10000 and a limit of 1000 letters are far beyond what 100 letters need, so the
    // buffer size alone decides the cut.
    EXPECT_TRUE(fitNoticeLine("in ", folder, NoticeCut::Middle, 0, 10000, 1000, out, sizeof out));
    EXPECT_STREQ(out, "in \xC3\xA9...\xC3\xA9\xC3\xA9\xC3\xA9");
}

// ---- What the notice says --------------------------------------------------

ImageFailure notFound(const std::string& file, std::vector<fs::path> folders) {
    // The detail text does not appear in the expected lines: a missing file is worded as "Cannot
    // find" from its kind and name.
    return ImageFailure{ImageFailure::Kind::NotFound, file, "not found", std::move(folders)};
}

std::vector<std::string> textsOf(const ImageNotice& notice) {
    std::vector<std::string> texts;
    // Only the first lineCount entries belong to the notice; the array behind them has a fixed
    // capacity.
    for (std::size_t i = 0; i < notice.lineCount; ++i) texts.emplace_back(notice.lines[i].text);
    return texts;
}

TEST(ImageNoticeText, NamesEachFileAndTheFoldersItWasLookedForInOnceForAllThatShareThem) {
    const fs::path bin = "/tmp/game/bin/images";
    const fs::path share = "/tmp/game/share/veltrisa/images";
    const fs::path own = "/home/ada/images";
    // Files are grouped by their whole list of folders, not by a single folder in common. In the
    // mixed case gui.png moves up beside maps.png, as both have just the one folder, while
    // tiles.png with two folders forms its own group, and the shared folder is therefore printed
    // twice.
    const struct {
        const char* what;
        ImageFailures failures;
        std::vector<std::string> lines;
    } cases[] = {
        {"every picture loaded", {}, {}},
        {"one file missing",
         {notFound("tiles.png", {bin, share})},
         {"Cannot find tiles.png", "in /tmp/game/bin/images", "or /tmp/game/share/veltrisa/images"}},
        {"the whole folder missing",
         {notFound("maps.png", {bin, share}), notFound("tiles.png", {bin, share}),
          notFound("veltrisa.png", {bin, share}), notFound("gui.png", {bin, share}),
          notFound("icon-64.png", {bin, share})},
         {"Cannot find maps.png", "Cannot find tiles.png", "Cannot find veltrisa.png", "Cannot find gui.png",
          "Cannot find icon-64.png", "in /tmp/game/bin/images", "or /tmp/game/share/veltrisa/images"}},
        {"broken, small and missing, in two folders",
         {ImageFailure{ImageFailure::Kind::Unreadable, "maps.png", "the PNG data is cut short", {own}},
          notFound("tiles.png", {own, bin}),
          ImageFailure{ImageFailure::Kind::TooSmall, "gui.png", "64 by 64 pixels, less than 256 by 332", {own}}},
         {"Cannot load maps.png: the PNG data is cut short", "gui.png is 64 by 64 pixels, less than 256 by 332",
          "in /home/ada/images", "Cannot find tiles.png", "in /home/ada/images", "or /tmp/game/bin/images"}},
        {"found nowhere, looked nowhere", {notFound("gui.png", {})}, {"Cannot find gui.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ImageNotice notice = composeImageNotice(c.failures);
        EXPECT_EQ(textsOf(notice), c.lines);
        EXPECT_EQ(notice.empty(), c.lines.empty());
        // Files at the margin, their folders indented.
        for (std::size_t i = 0; i < notice.lineCount; ++i) {
            // A group's first folder line begins with "in " and the further ones with "or ", while
            // no file line in the table begins with either, so the prefix tells the two kinds
            // apart.
            const bool folder = c.lines[i].compare(0, 3, "in ") == 0 || c.lines[i].compare(0, 3, "or ") == 0;
            EXPECT_EQ(notice.lines[i].x, folder ? NoticeMargin + NoticeFolderIndent : NoticeMargin) << c.lines[i];
        }
    }
}

// Each file has a folder of its own, so nothing is shared and eight failures need 16 lines. File k
// stands at index 2k, which puts picture6.png at 12. The expectations therefore hold for a
// capacity of 14: the dots at index 13 take the place of picture6.png's folder line. A change to
// the capacity means reworking this test.
TEST(ImageNoticeText, MoreLinesThanTheWindowHoldsEndInDots) {
    ImageFailures failures;
    for (int i = 0; i < 8; ++i) {
        failures.push_back(notFound("picture" + std::to_string(i) + ".png", {"/a/" + std::to_string(i)}));
    }
    const ImageNotice notice = composeImageNotice(failures);
    ASSERT_EQ(notice.lineCount, NoticeLineCapacity);
    EXPECT_STREQ(notice.lines[0].text, "Cannot find picture0.png");
    EXPECT_STREQ(notice.lines[NoticeLineCapacity - 2].text, "Cannot find picture6.png");
    EXPECT_STREQ(notice.lines[NoticeLineCapacity - 1].text, "...");
    // All of them fit the window's height.
    EXPECT_LE(noticeBandHeight(NoticeLineCapacity), 480);
}

// ---- Where it is drawn -----------------------------------------------------

TEST(ImageNoticeLayout, ABandAlongTheBottomWithEachLineInItsOwnRowInOrder) {
    // The same draws object is used for every layout in this test. Since one band is expected
    // after each pass of the loop, layoutImageNotice must replace what an earlier call left there,
    // not add to it.
    NoticeDraws draws;
    layoutImageNotice(ImageNotice{}, draws);
    EXPECT_EQ(draws.band.size(), 0U);
    EXPECT_EQ(draws.letters.size(), 0U);

    // At 337 letters this folder has to be shortened, so the right margin is tested on a line that
    // fills its width.
    const fs::path longFolder = "/" + repeated("Wasserfall/", 30) + "images";
    for (const ImageFailures& failures :
         {ImageFailures{notFound("tiles.png", {"/x/images"})},
          ImageFailures{notFound("maps.png", {longFolder, "/y"}), notFound("gui.png", {longFolder, "/y"})}}) {
        const ImageNotice notice = composeImageNotice(failures);
        layoutImageNotice(notice, draws);
        ASSERT_EQ(draws.band.size(), 1U);
        const SpriteDraw& band = draws.band[0];
        EXPECT_EQ(band.x, 0.0F);
        EXPECT_EQ(band.cell.width, 800);
        EXPECT_EQ(band.y + static_cast<float>(band.cell.height), 480.0F);
        EXPECT_EQ(band.cell.height, noticeBandHeight(notice.lineCount));
        // Line i's letters, in order, inside the margins and inside the
        // i-th row of the band.
        std::size_t next = 0;
        for (std::size_t i = 0; i < notice.lineCount; ++i) {
            const float rowTop = band.y + static_cast<float>(NoticePadding + static_cast<int>(i) * NoticeLinePitch);
            std::size_t inked = 0;
            // The letters of all lines lie in one flat list with no mark between lines. Counting
            // the inked letters of line i gives its share, from next up to next + inked; the x
            // position is of no interest here, so the walk starts at 0.
            walkNoticeLetters(notice.lines[i].text, 0, [&inked](const StatusGlyph&, int) { ++inked; });
            // Stops before the loop below could index past the end of the list.
            ASSERT_LE(next + inked, draws.letters.size());
            for (std::size_t k = next; k < next + inked; ++k) {
                const SpriteDraw& d = draws.letters[k];
                EXPECT_GE(d.x, static_cast<float>(NoticeMargin)) << notice.lines[i].text;
                EXPECT_LE(d.x + static_cast<float>(d.cell.width), 800.0F - NoticeMargin) << notice.lines[i].text;
                EXPECT_GE(d.y, rowTop) << notice.lines[i].text;
                EXPECT_LE(d.y + static_cast<float>(d.cell.height), rowTop + NoticeLinePitch) << notice.lines[i].text;
            }
            next += inked;
        }
        // No sprite may be left over that belongs to none of the lines.
        EXPECT_EQ(next, draws.letters.size());
    }
}

// A plain sum from 0 to 765 that ignores alpha; it serves to compare two pixels at the same place,
// not to measure perceived light.
int brightness(Rgba colour) { return colour.r + colour.g + colour.b; }

// Over the title: the band darkens the picture to well under half its
// brightness, the solid texels of the letters show pure white on it, and
// the picture above the band is as it was.
TEST(ImageNoticeLayout, PaintedOverTheTitleItDarkensTheBandAndWritesInWhite) {
    GameImages images;
    images.titleImage = testing::loadSourceImage("veltrisa.png");
    auto scene = std::make_unique<FrameScene>();
    scene->titleShown = true;
    // Three paintings are compared: the title alone, the title with the whole notice, and the
    // title with the band but no letters. The last is needed because white letters would raise the
    // brightness measured for the band.
    const RgbaImage title = testing::paintOnCpu(images, *scene);
    layoutImageNotice(composeImageNotice({notFound("tiles.png", {"/home/ada/images"})}), scene->notice);
    const RgbaImage shown = testing::paintOnCpu(images, *scene);
    // A copy is taken before the letters are cleared from the scene, as their positions are needed
    // again for the check on white texels.
    const NoticeDraws notice = scene->notice;
    scene->notice.letters.clear();
    const RgbaImage banded = testing::paintOnCpu(images, *scene);

    const auto bandTop = static_cast<unsigned>(notice.band[0].y);
    long before = 0;
    long after = 0;
    for (unsigned y = 0; y < 480; ++y) {
        for (unsigned x = 0; x < 800; ++x) {
            if (y < bandTop) {
                ASSERT_EQ(shown.at(x, y), title.at(x, y)) << x << ", " << y;
            } else {
                // Equality is allowed because a black pixel cannot get darker; the sums below show
                // that the band darkens on the whole.
                ASSERT_LE(brightness(banded.at(x, y)), brightness(title.at(x, y))) << x << ", " << y;
                before += brightness(title.at(x, y));
                after += brightness(banded.at(x, y));
            }
        }
    }
    // The band must keep less than a third of the title's brightness. The sums fit a 32-bit long:
    // even a full window of white is 800 * 480 * 765 = 293,760,000, and three times that is
    // 881,280,000.
    EXPECT_LT(after * 3, before);

    const RgbaImage& atlas = statusGlyphAtlas();
    long solid = 0;
    for (const SpriteDraw& d : notice.letters) {
        for (int v = 0; v < d.cell.height; ++v) {
            for (int u = 0; u < d.cell.width; ++u) {
                // Texels that are partly transparent mix with the band behind them and do not come
                // out pure white, so only fully opaque ones are compared.
                if (atlas.at(static_cast<unsigned>(d.cell.left + u), static_cast<unsigned>(d.cell.top + v)).a != 255) {
                    continue;
                }
                ++solid;
                // This maps atlas texels to window pixels one to one, which holds as long as
                // letters are drawn unscaled and at whole-number positions.
                const auto x = static_cast<unsigned>(static_cast<int>(d.x) + u);
                const auto y = static_cast<unsigned>(static_cast<int>(d.y) + v);
                // The extra parentheses keep the macro from taking the commas inside the braces as
                // separators between its arguments.
                ASSERT_EQ(shown.at(x, y), (Rgba{255, 255, 255, 255})) << x << ", " << y;
            }
        }
    }
    // Without this floor the test would also pass if no letters were laid out or none had opaque
    // texels, since the comparison above would then never run.
    EXPECT_GT(solid, 300);
}

}  // namespace
}  // namespace veltrisa
