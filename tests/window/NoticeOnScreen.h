// The notice of pictures that could not be loaded, as the window must show
// it: worked out with the game's own view code on the CPU canvas, painted
// once over black and once over white. What comes out alike both times is
// what the notice decides whatever lies under it: the solid texels of its
// letters, white. Where the band has no letter, a picture of any colour
// shows through it darkened to at most 55 in every channel.
#pragma once

#include "XHarness.h"

#include <string>
#include <vector>

#include "view/images/ImageFailure.h"

namespace veltrisa::xharness {

class ExpectedNotice {
public:
    explicit ExpectedNotice(const ImageFailures& failures);

    // Empty when the frame shows the notice, else what is wrong with it.
    std::string mismatch(const RgbaImage& frame) const;
    bool shownIn(const RgbaImage& frame) const { return mismatch(frame).empty(); }

    // The notice over black, for looking at when a frame does not show it.
    const RgbaImage& overBlack() const { return overBlack_; }

private:
    RgbaImage overBlack_;
    std::vector<PixelPoint> letters_;
    std::vector<PixelPoint> band_;
};

}  // namespace veltrisa::xharness
