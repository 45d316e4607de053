#include "view/images/GameImages.h"

#include <fstream>
#include <iterator>
#include <ostream>

#include "view/images/ImageDecoder.h"

namespace veltrisa {

namespace fs = std::filesystem;

std::optional<std::vector<std::uint8_t>> readImageFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

bool loadImageFile(RgbaImage& picture, const fs::path& path, std::ostream& messages) {
    picture = RgbaImage{};
    const std::optional<std::vector<std::uint8_t>> bytes = readImageFile(path);
    std::string why;
    if (!bytes) {
        why = "cannot open or read the file";
    } else if (decodeImage(bytes->data(), bytes->size(), picture, why)) {
        return true;
    }
    // Flushed at once, so that it shows while the game goes on.
    messages << "veltrisa: cannot load image \"" << path.u8string() << "\": " << why << '\n' << std::flush;
    return false;
}

namespace {
void loadFound(RgbaImage& picture, const fs::path& path, std::ostream& messages) {
    if (!path.empty()) {
        loadImageFile(picture, path, messages);
    }
}
}  // namespace

void loadGameImages(GameImages& images, const ImagePathOf& pathOf, std::ostream& messages) {
    loadFound(images.mapImage, pathOf("maps.png"), messages);
    loadFound(images.tileSheet, pathOf("tiles.png"), messages);
    loadFound(images.titleImage, pathOf("veltrisa.png"), messages);
    loadFound(images.guiImage, pathOf("gui.png"), messages);
}

void loadGameImages(GameImages& images, const fs::path& folder, std::ostream& messages) {
    const ImagePathOf inFolder = [&folder](const std::string& fileName) { return folder / fileName; };
    loadGameImages(images, inFolder, messages);
}

void loadWindowIcon(GameImages& images, const ImagePathOf& pathOf, std::ostream& messages) {
    loadFound(images.windowIcon, pathOf("icon-64.png"), messages);
}

}  // namespace veltrisa
