/*
 * Compares the sizes of three loaded pictures with the least the game reads from each, writing one
 * line for each that falls short.
 */
#include "app/startup/ImageSizes.h"

#include <ostream>

#include "view/images/GameImages.h"

namespace veltrisa {

namespace {
ImageSize sizeOf(const RgbaImage& image) { return ImageSize{image.width, image.height}; }
}  // namespace

bool reportSmallImage(std::ostream& out, const std::string& fileName, ImageSize actual, ImageSize least) {
    // A picture with a zero side returns false just as a large enough one does, so false alone
    // does not mean usable.
    const bool empty = actual.width == 0 || actual.height == 0;
    // One short side is enough: 300 by 100 against a least of 200 by 200 is reported.
    if (empty || (actual.width >= least.width && actual.height >= least.height)) {
        return false;
    }
    out << "veltrisa: image \"" << fileName << "\" is " << actual.width << " by " << actual.height
        << " pixels, smaller than the " << least.width << " by " << least.height << " the game reads from it\n";
    return true;
}

void reportSmallImages(std::ostream& out, const GameImages& images) {
    reportSmallImage(out, "maps.png", sizeOf(images.mapImage), LeastMapSize);
    reportSmallImage(out, "tiles.png", sizeOf(images.tileSheet), LeastTileSheetSize);
    reportSmallImage(out, "gui.png", sizeOf(images.guiImage), LeastGuiSheetSize);
}

}  // namespace veltrisa
