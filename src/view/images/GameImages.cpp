/*
 * Reads image files, decodes them to pixels and reports what went wrong. Each game picture goes
 * through loadFound, which asks pathOf for a path, loads the file, checks the size and turns a
 * problem into an ImageFailure, written to messages and added to failures. One bad picture does
 * not stop the ones after it.
 */
#include "view/images/GameImages.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <utility>

#include "view/images/ImageDecoder.h"
#include "view/images/ImageSizes.h"

namespace veltrisa {

namespace fs = std::filesystem;

std::optional<std::vector<std::uint8_t>> readImageFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // An empty file gives an engaged optional holding no bytes, so it is left to the decoder to
    // judge.
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

bool loadImageFile(RgbaImage& picture, const fs::path& path, ImageFailure& failure) {
    // Emptied first, since a file that cannot be opened never reaches the decoder.
    picture = RgbaImage{};
    std::string why;
    const std::optional<std::vector<std::uint8_t>> bytes = readImageFile(path);
    if (!bytes) {
        why = "cannot open or read the file";
    } else if (decodeImage(bytes->data(), bytes->size(), picture, why)) {
        return true;
    }
    failure = ImageFailure{ImageFailure::Kind::Unreadable, path.filename().u8string(), why, {path.parent_path()}};
    return false;
}

bool loadImageFile(RgbaImage& picture, const fs::path& path, std::ostream& messages) {
    ImageFailure failure;
    if (loadImageFile(picture, path, failure)) {
        return true;
    }
    messages << imageFailureLine(failure) << std::flush;
    return false;
}

namespace {
// One picture from wherever `pathOf` finds it, checked against the least
// size the game reads from it. What is wrong is said at once, flushed so
// that it shows while the game goes on, and kept for the notice.
void loadFound(RgbaImage& picture, const std::string& fileName, ImageSize least, const ImagePathOf& pathOf,
               std::ostream& messages, ImageFailures& failures) {
    const fs::path path = pathOf(fileName);
    // Returns before loadImageFile, so the picture keeps whatever it held.
    if (path.empty()) {
        return;
    }
    ImageFailure failure;
    if (loadImageFile(picture, path, failure)) {
        const ImageSize actual{picture.width, picture.height};
        // With NoLeastSize no unsigned side is below 0, so the title and the icon pass at any
        // size.
        if (!tooSmall(actual, least)) {
            return;
        }
        // The undersized picture stays loaded; only the failure is recorded.
        failure = ImageFailure{ImageFailure::Kind::TooSmall, fileName, smallImageDetail(actual, least), {}};
    }
    // Named as the game asked for it, in the folder it was read from.
    failure.fileName = fileName;
    // Needed for TooSmall, which is built above without a folder; for Unreadable it sets the same
    // one again.
    failure.folders = {path.parent_path()};
    messages << imageFailureLine(failure) << std::flush;
    failures.push_back(std::move(failure));
}
}  // namespace

void loadGameImages(GameImages& images, const ImagePathOf& pathOf, std::ostream& messages, ImageFailures& failures) {
    loadFound(images.mapImage, "maps.png", LeastMapSize, pathOf, messages, failures);
    loadFound(images.tileSheet, "tiles.png", LeastTileSheetSize, pathOf, messages, failures);
    loadFound(images.titleImage, "veltrisa.png", NoLeastSize, pathOf, messages, failures);
    loadFound(images.guiImage, "gui.png", LeastGuiSheetSize, pathOf, messages, failures);
}

void loadGameImages(GameImages& images, const fs::path& folder, std::ostream& messages) {
    // The joined path is never empty, so a file missing from the folder is reported as Unreadable
    // rather than NotFound.
    const ImagePathOf inFolder = [&folder](const std::string& fileName) { return folder / fileName; };
    ImageFailures failures;
    loadGameImages(images, inFolder, messages, failures);
}

void loadWindowIcon(GameImages& images, const ImagePathOf& pathOf, std::ostream& messages, ImageFailures& failures) {
    loadFound(images.windowIcon, "icon-64.png", NoLeastSize, pathOf, messages, failures);
}

}  // namespace veltrisa
