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
#include "view/images/ImageFailure.h"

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
// answers has already told the player so, and kept it among the failures).
using ImagePathOf = std::function<std::filesystem::path(const std::string& fileName)>;

// Loads maps.png, tiles.png, veltrisa.png and gui.png, in that order, from
// wherever `pathOf` finds them. A file found nowhere is not read at all, so
// it is reported once only. A file that cannot be read or decoded, and a
// picture smaller than the game reads from it, become an ImageFailure: its
// one line goes on `messages`, and it is added to `failures` for the
// window's notice.
void loadGameImages(GameImages& images, const ImagePathOf& pathOf, std::ostream& messages, ImageFailures& failures);

// The same four from one folder, failures named on `messages` only.
void loadGameImages(GameImages& images, const std::filesystem::path& folder, std::ostream& messages);

// Loads the window's icon, icon-64.png, from wherever `pathOf` finds it;
// failures as for the four.
void loadWindowIcon(GameImages& images, const ImagePathOf& pathOf, std::ostream& messages, ImageFailures& failures);

// Reads and decodes one picture file; on failure leaves the picture empty
// and says why in `failure` (Unreadable, the file's name and folder).
bool loadImageFile(RgbaImage& picture, const std::filesystem::path& path, ImageFailure& failure);

// The same, writing the failure's one line (imageFailureLine) on `messages`.
bool loadImageFile(RgbaImage& picture, const std::filesystem::path& path, std::ostream& messages);

// The whole file's bytes, or nothing when it cannot be opened or read. The
// path opens the file by its native (on Windows, wide) name, so a folder
// named in any script is read.
std::optional<std::vector<std::uint8_t>> readImageFile(const std::filesystem::path& path);

}  // namespace veltrisa
