#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace veltrisa {

// The four pictures the game reads at start-up. A file that cannot be read
// leaves its picture empty (SFML names the file on the error stream) and
// the game goes on.
struct GameImages {
    sf::Image map;
    sf::Texture tiles;
    sf::Texture title;
    sf::Texture gui;
};

// Loads images/maps.png, tiles.png, veltrisa.png and gui.png from the
// folder given, in that order, all sampled nearest-pixel.
void loadGameImages(GameImages& images, const std::string& folder);

}  // namespace veltrisa
