#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
using ImagePathOf = std::function<std::filesystem::path(const std::string& fileName)>;

// Loads maps.png, tiles.png, veltrisa.png and gui.png, in that order, from
// wherever `pathOf` finds them, all sampled nearest-pixel. A file found
// nowhere is not read at all, so it is reported once only; a file that
// cannot be read or decoded is named on SFML's error stream.
void loadGameImages(GameImages& images, const ImagePathOf& pathOf);

// The same four from one folder.
void loadGameImages(GameImages& images, const std::filesystem::path& folder);

// Loads the window's icon, icon-64.png, from wherever `pathOf` finds it.
void loadWindowIcon(GameImages& images, const ImagePathOf& pathOf);

// The whole file's bytes, or nothing when it cannot be opened or read.
// Every picture is read through here and handed to SFML from memory: SFML
// opens files by a narrow name, which Windows reads in the ANSI code page,
// so a folder named in any other script would hide every picture; the path
// opens the file by its native (on Windows, wide) name.
std::optional<std::vector<char>> readImageFile(const std::filesystem::path& path);

}  // namespace veltrisa
