/*
 * Checks a picture's size against a minimum and words the shortfall.
 */
#include "view/images/ImageSizes.h"

namespace veltrisa {

bool tooSmall(ImageSize actual, ImageSize least) {
    const bool empty = actual.width == 0 || actual.height == 0;
    // One short side is enough: 300 by 200 is too small against 256 by 256, while an exact match
    // passes.
    return !empty && (actual.width < least.width || actual.height < least.height);
}

std::string smallImageDetail(ImageSize actual, ImageSize least) {
    return std::to_string(actual.width) + " by " + std::to_string(actual.height) + " pixels, less than " +
           std::to_string(least.width) + " by " + std::to_string(least.height);
}

}  // namespace veltrisa
