#include "GameImages.h"

namespace veltrisa {

namespace {
void loadTexture(sf::Texture& texture, const std::string& path) {
    texture.setSmooth(false);
    texture.loadFromFile(path);
}
}  // namespace

void loadGameImages(GameImages& images, const std::string& folder) {
    images.map.loadFromFile(folder + "/maps.png");
    loadTexture(images.tiles, folder + "/tiles.png");
    loadTexture(images.title, folder + "/veltrisa.png");
    loadTexture(images.gui, folder + "/gui.png");
}

}  // namespace veltrisa
