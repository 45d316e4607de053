/*
 * Works out which pixels of an 800 by 480 frame an image-failure notice fixes, then checks real
 * frames against them. The constructor paints the notice over black and over white and sorts the
 * band's pixels into letters_ and band_; mismatch demands exact colours for the first and a
 * brightness limit for the second.
 */
#include "NoticeOnScreen.h"

#include <algorithm>
#include <memory>

#include "support/CpuCanvas.h"
#include "view/FrameScene.h"
#include "view/images/GameImages.h"
#include "view/notice/ImageNotice.h"

namespace veltrisa::xharness {

namespace {

// The band lets 55 of 255 through: a white picture under it shows as 55;
// a little room for how a GPU rounds.
constexpr int DarkestBandShows = 57;

RgbaImage toHarnessImage(const veltrisa::RgbaImage& picture) {
    RgbaImage image(static_cast<int>(picture.width), static_cast<int>(picture.height));
    std::copy(picture.pixels.begin(), picture.pixels.end(), image.pixels.begin());
    return image;
}

// The notice alone over a whole-window picture of one colour, shown as the
// title is (the renderer clears to black first).
RgbaImage noticeOver(veltrisa::Rgba colour, const ImageNotice& notice) {
    GameImages images;
    images.titleImage = veltrisa::RgbaImage(800, 480, colour);
    auto scene = std::make_unique<FrameScene>();
    scene->titleShown = true;
    layoutImageNotice(notice, scene->notice);
    return toHarnessImage(testing::paintOnCpu(images, *scene));
}

}  // namespace

ExpectedNotice::ExpectedNotice(const ImageFailures& failures) {
    const ImageNotice notice = composeImageNotice(failures);
    overBlack_ = noticeOver(veltrisa::Rgba{0, 0, 0, 255}, notice);
    const RgbaImage overWhite = noticeOver(veltrisa::Rgba{255, 255, 255, 255}, notice);
    // An empty notice starts the band at 480, below the last row, so both lists stay empty and
    // mismatch accepts the frame.
    const int bandTop = notice.empty() ? 480 : 480 - noticeBandHeight(notice.lineCount);
    for (int y = bandTop; y < 480; ++y) {
        for (int x = 0; x < 800; ++x) {
            const Rgba onBlack = overBlack_.at(x, y);
            const Rgba onWhite = overWhite.at(x, y);
            if (onBlack == onWhite) {
                letters_.push_back(PixelPoint{x, y});
            } else if (onBlack == Rgba{0, 0, 0, 255} && onWhite.r < DarkestBandShows) {
                // Bare band: black stays black and white comes out at 55, under the limit of 57. A
                // blended letter edge is grey over black, so it goes in neither list.
                band_.push_back(PixelPoint{x, y});
            }
        }
    }
}

// Reads the frame at the stored coordinates, so it must be at least 800 by 480.
std::string ExpectedNotice::mismatch(const RgbaImage& frame) const {
    std::size_t wrongLetters = 0;
    std::string first;
    for (const PixelPoint& p : letters_) {
        if (frame.at(p.x, p.y) != overBlack_.at(p.x, p.y)) {
            if (wrongLetters++ == 0) first = "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
        }
    }
    std::size_t brightBand = 0;
    for (const PixelPoint& p : band_) {
        const Rgba shown = frame.at(p.x, p.y);
        // The picture under the band may have any colour, so only an upper limit holds: 57 passes
        // in a channel, 58 does not.
        if (shown.r > DarkestBandShows || shown.g > DarkestBandShows || shown.b > DarkestBandShows) {
            // A wrong letter pixel found earlier stays the first point reported.
            if (brightBand++ == 0 && first.empty()) {
                first = "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
            }
        }
    }
    if (wrongLetters == 0 && brightBand == 0) return "";
    return std::to_string(wrongLetters) + " of the notice's " + std::to_string(letters_.size()) +
           " solid letter pixels not as expected, " + std::to_string(brightBand) + " of its " +
           std::to_string(band_.size()) + " band pixels brighter than the band lets through; the first at " + first;
}

}  // namespace veltrisa::xharness
