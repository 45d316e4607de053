#pragma once

#include <functional>
#include <string>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace veltrisa {

// The four pictures the game reads at start-up, and the window's icon. A
// file that cannot be found or read leaves its picture empty and the game
// goes on.
struct GameImages {
    sf::Image mapImage;
    sf::Texture tileSheet;
    sf::Texture titleImage;
    sf::Texture guiImage;
    sf::Image windowIcon;
};

// Gives the path to read an image file from, given its bare name
// ("maps.png"); an empty path when the file is nowhere to be found (whoever
// answers has already told the player so).
using ImagePathOf = std::function<std::string(const std::string& fileName)>;

// Loads maps.png, tiles.png, veltrisa.png and gui.png, in that order, from
// wherever `pathOf` finds them, all sampled nearest-pixel. A file found
// nowhere is not read at all, so it is reported once only.
void loadGameImages(GameImages& images, const ImagePathOf& pathOf);

// The same four from one folder; SFML names any file it cannot read.
void loadGameImages(GameImages& images, const std::string& folder);

// Loads the window's icon, icon-64.png, from wherever `pathOf` finds it.
void loadWindowIcon(GameImages& images, const ImagePathOf& pathOf);

}  // namespace veltrisa
