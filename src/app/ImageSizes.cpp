/*
 * Compares pictures with the least sizes the game reads and writes a line for one that falls
 * short, leaving the images unchanged.
 */
#include "ImageSizes.h"

#include <ostream>

#include "view/GameImages.h"

namespace veltrisa {

namespace {
ImageSize sizeOf(sf::Vector2u size) { return ImageSize{size.x, size.y}; }
}  // namespace

bool reportSmallImage(std::ostream& out, const std::string& fileName, ImageSize actual, ImageSize least) {
    // A zero side counts as empty and gives no message, so false does not prove the image large
    // enough.
    const bool empty = actual.width == 0 || actual.height == 0;
    // Each side must reach its own least: 400 by 200 against 256 by 256 is reported.
    if (empty || (actual.width >= least.width && actual.height >= least.height)) {
        return false;
    }
    out << "Veltrisa: image \"" << fileName << "\" is " << actual.width << " by " << actual.height
        << " pixels, smaller than the " << least.width << " by " << least.height << " the game reads from it\n";
    return true;
}

void reportSmallImages(std::ostream& out, const GameImages& images) {
    reportSmallImage(out, "maps.png", sizeOf(images.mapImage.getSize()), LeastMapSize);
    reportSmallImage(out, "tiles.png", sizeOf(images.tileSheet.getSize()), LeastTileSheetSize);
    reportSmallImage(out, "gui.png", sizeOf(images.guiImage.getSize()), LeastGuiSheetSize);
}

}  // namespace veltrisa
