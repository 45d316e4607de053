#include "view/images/ImageSizes.h"

#include <ostream>

namespace veltrisa {

bool tooSmall(ImageSize actual, ImageSize least) {
    const bool empty = actual.width == 0 || actual.height == 0;
    return !empty && (actual.width < least.width || actual.height < least.height);
}

bool reportSmallImage(std::ostream& out, const std::string& fileName, ImageSize actual, ImageSize least) {
    if (!tooSmall(actual, least)) {
        return false;
    }
    out << "veltrisa: image \"" << fileName << "\" is " << actual.width << " by " << actual.height
        << " pixels, smaller than the " << least.width << " by " << least.height << " the game reads from it\n";
    return true;
}

std::string smallImageDetail(ImageSize actual, ImageSize least) {
    return std::to_string(actual.width) + " by " + std::to_string(actual.height) + " pixels, less than " +
           std::to_string(least.width) + " by " + std::to_string(least.height);
}

}  // namespace veltrisa
