#include "GameImages.h"

#include <fstream>
#include <iterator>

#include <SFML/System/Err.hpp>

namespace veltrisa {

namespace fs = std::filesystem;

std::optional<std::vector<char>> readImageFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

namespace {
// Loads an sf::Image or sf::Texture from the file's bytes; a file that cannot
// be read or decoded is named, as SFML names the files it opens itself. Each
// message is flushed at once, so that it shows while the game goes on.
template <typename Picture>
void loadPicture(Picture& picture, const fs::path& path) {
    if (path.empty()) {
        return;
    }
    const std::optional<std::vector<char>> bytes = readImageFile(path);
    if (!bytes) {
        sf::err() << "Failed to load image \"" << path.u8string() << "\". Reason: Unable to open file\n" << std::flush;
        return;
    }
    if (!picture.loadFromMemory(bytes->data(), bytes->size())) {
        sf::err() << "Failed to load image \"" << path.u8string() << "\"\n" << std::flush;
    }
}

void loadTexture(sf::Texture& texture, const fs::path& path) {
    texture.setSmooth(false);
    loadPicture(texture, path);
}
}  // namespace

void loadGameImages(GameImages& images, const ImagePathOf& pathOf) {
    loadPicture(images.mapImage, pathOf("maps.png"));
    loadTexture(images.tileSheet, pathOf("tiles.png"));
    loadTexture(images.titleImage, pathOf("veltrisa.png"));
    loadTexture(images.guiImage, pathOf("gui.png"));
}

void loadGameImages(GameImages& images, const fs::path& folder) {
    loadGameImages(images, [&folder](const std::string& fileName) { return folder / fileName; });
}

void loadWindowIcon(GameImages& images, const ImagePathOf& pathOf) {
    loadPicture(images.windowIcon, pathOf("icon-64.png"));
}

}  // namespace veltrisa
