#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "view/images/ImageFailure.h"

namespace veltrisa {

// Answers whether a regular file is at the given path.
using FileExists = std::function<bool(const std::filesystem::path&)>;

// Where one image file was looked for and where it was found.
struct AssetLookup {
    // The file to read; empty when it was found nowhere.
    std::filesystem::path found;
    // Every place looked at, in the order they were looked at; the last one
    // is `found` when the file was found.
    std::vector<std::filesystem::path> tried;

    bool wasFound() const { return !found.empty(); }
};

// Finds the game's images wherever the game was started from. The folders
// are, in order: `images` under the working directory (a player's own
// images win), `images` next to the executable (a build tree),
// `../share/veltrisa/images` from the executable's folder (an installed
// game, under whatever prefix it was installed to), and
// `../share/games/veltrisa/images` from there (Debian's games layout, the
// game in /usr/games). A folder that repeats an earlier one is looked at once.
class AssetLocator {
public:
    // An empty working directory stands for the process's own (the folder
    // then reads as the relative `images`); an empty executable path means
    // it is unknown, and only the working directory is searched.
    AssetLocator(const std::filesystem::path& workingDir, const std::filesystem::path& executablePath,
                 FileExists exists);

    // Looks for the file in each folder in turn and stops at the first hit.
    AssetLookup locate(const std::string& fileName) const;

    const std::vector<std::filesystem::path>& folders() const { return folders_; }

private:
    std::vector<std::filesystem::path> folders_;
    FileExists exists_;
};

// The real file system: true for a regular file (or a link to one); never
// throws, an unreadable path is simply not there.
bool regularFileExists(const std::filesystem::path& path);

// The locator of this process: its working directory and the executable's
// own path as the system reports it (thisExecutablePath), on the real file
// system. Either may turn out unknown; the locator then searches
// what it can.
AssetLocator locatorForThisProcess();

// An image found nowhere, as the failure the notice and the standard-error
// line say: the file, and every folder looked in.
ImageFailure missingImageFailure(const std::string& fileName, const AssetLookup& lookup);

}  // namespace veltrisa
