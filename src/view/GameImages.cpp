#include "GameImages.h"

namespace veltrisa {

namespace {
// A file that cannot be read leaves its picture empty, and SFML has named
// the file on its error stream: the game goes on without it.
void loadImage(sf::Image& image, const std::string& path) {
    if (!path.empty()) {
        static_cast<void>(image.loadFromFile(path));
    }
}

void loadTexture(sf::Texture& texture, const std::string& path) {
    texture.setSmooth(false);
    if (!path.empty()) {
        static_cast<void>(texture.loadFromFile(path));
    }
}
}  // namespace

void loadGameImages(GameImages& images, const ImagePathOf& pathOf) {
    loadImage(images.mapImage, pathOf("maps.png"));
    loadTexture(images.tileSheet, pathOf("tiles.png"));
    loadTexture(images.titleImage, pathOf("veltrisa.png"));
    loadTexture(images.guiImage, pathOf("gui.png"));
}

void loadGameImages(GameImages& images, const std::string& folder) {
    loadGameImages(images, [&folder](const std::string& fileName) { return folder + "/" + fileName; });
}

void loadWindowIcon(GameImages& images, const ImagePathOf& pathOf) {
    loadImage(images.windowIcon, pathOf("icon-64.png"));
}

}  // namespace veltrisa
