#include "view/notice/ImageNotice.h"

#include <string>
#include <vector>

#include "platform/WindowSettings.h"
#include "view/notice/NoticeText.h"

namespace veltrisa {

namespace {

constexpr int WindowWidth = static_cast<int>(GameWindowSettings.width);
constexpr int WindowHeight = static_cast<int>(GameWindowSettings.height);
constexpr int LineRight = WindowWidth - NoticeMargin;

struct PendingLine {
    std::string lead;
    std::string text;
    NoticeCut cut;
    int x;
};

// The failure's own words (imageFailureWords), the lead with a capital; a
// line that starts with the file's name keeps the name as it is.
PendingLine fileLine(const ImageFailure& failure) {
    ImageFailureWords words = imageFailureWords(failure);
    if (!words.lead.empty() && words.lead[0] >= 'a' && words.lead[0] <= 'z') {
        words.lead[0] = static_cast<char>(words.lead[0] - 'a' + 'A');
    }
    return {words.lead, words.text, NoticeCut::End, NoticeMargin};
}

}  // namespace

ImageNotice composeImageNotice(const ImageFailures& failures) {
    // The files that were looked for in the same folders share one list of
    // them, after the last of their lines: when the whole images folder is
    // missing, every file is one line and the folders are said once.
    std::vector<PendingLine> pending;
    std::vector<bool> said(failures.size(), false);
    for (std::size_t first = 0; first < failures.size(); ++first) {
        if (said[first]) {
            continue;
        }
        const auto& folders = failures[first].folders;
        for (std::size_t other = first; other < failures.size(); ++other) {
            if (!said[other] && failures[other].folders == folders) {
                pending.push_back(fileLine(failures[other]));
                said[other] = true;
            }
        }
        for (std::size_t i = 0; i < folders.size(); ++i) {
            pending.push_back(
                {i == 0 ? "in " : "or ", folders[i].u8string(), NoticeCut::Middle, NoticeMargin + NoticeFolderIndent});
        }
    }
    if (pending.size() > NoticeLineCapacity) {
        pending.resize(NoticeLineCapacity - 1);
        pending.push_back({"", "...", NoticeCut::End, NoticeMargin});
    }

    ImageNotice notice;
    for (const PendingLine& line : pending) {
        NoticeLine& out = notice.lines[notice.lineCount++];
        out.x = line.x;
        fitNoticeLine(line.lead, line.text, line.cut, line.x, LineRight, NoticeLineLetters, out.text, sizeof out.text);
    }
    return notice;
}

int noticeBandHeight(std::size_t lineCount) {
    // The last line's letters reach below its baseline by as much as the
    // padding above the first line's tops.
    return static_cast<int>(lineCount) * NoticeLinePitch + 2 * NoticePadding;
}

void layoutImageNotice(const ImageNotice& notice, NoticeDraws& out) {
    out.band.clear();
    out.letters.clear();
    if (notice.empty()) {
        return;
    }
    const int height = noticeBandHeight(notice.lineCount);
    const int top = WindowHeight - height;
    out.band.push(SheetCell{0, 0, WindowWidth, height}, 0.0F, static_cast<float>(top));
    for (std::size_t i = 0; i < notice.lineCount; ++i) {
        const NoticeLine& line = notice.lines[i];
        const int baseline = top + NoticePadding + static_cast<int>(i) * NoticeLinePitch + StatusLineAscent;
        walkNoticeLetters(line.text, line.x, [&out, baseline](const StatusGlyph& glyph, int left) {
            out.letters.push(SheetCell{glyph.left, glyph.top, glyph.width, glyph.height}, static_cast<float>(left),
                             static_cast<float>(baseline - glyph.above));
        });
    }
}

}  // namespace veltrisa
