#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/RgbaImage.h"

namespace veltrisa {

// The four pictures the game reads at start-up, and the window's icon, as
// plain pixels. A file that cannot be found or read leaves its picture
// empty and the game goes on.
struct GameImages {
    RgbaImage mapImage;
    RgbaImage tileSheet;
    RgbaImage titleImage;
    RgbaImage guiImage;
    RgbaImage windowIcon;
};

// Gives the path to read an image file from, given its bare name
// ("maps.png"); an empty path when the file is nowhere to be found (whoever
// answers has already told the player so).
using ImagePathOf = std::function<std::filesystem::path(const std::string& fileName)>;

// Loads maps.png, tiles.png, veltrisa.png and gui.png, in that order, from
// wherever `pathOf` finds them. A file found nowhere is not read at all, so
// it is reported once only; a file that cannot be read or decoded is named
// on `messages`, in one line saying why.
void loadGameImages(GameImages& images, const ImagePathOf& pathOf, std::ostream& messages);

// The same four from one folder.
void loadGameImages(GameImages& images, const std::filesystem::path& folder, std::ostream& messages);

// Loads the window's icon, icon-64.png, from wherever `pathOf` finds it.
void loadWindowIcon(GameImages& images, const ImagePathOf& pathOf, std::ostream& messages);

// Reads and decodes one picture file; on failure writes the one line that
// names the file and why, and leaves the picture empty.
bool loadImageFile(RgbaImage& picture, const std::filesystem::path& path, std::ostream& messages);

// The whole file's bytes, or nothing when it cannot be opened or read. The
// path opens the file by its native (on Windows, wide) name, so a folder
// named in any script is read.
std::optional<std::vector<std::uint8_t>> readImageFile(const std::filesystem::path& path);

}  // namespace veltrisa
