#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace veltrisa {

// A picture the game could not use as it is, found while loading: what the
// window's notice says, as plain data (the one-line message on standard
// error says it too).
struct ImageFailure {
    enum class Kind {
        // Found in none of the folders looked in.
        NotFound,
        // Found, but it could not be read or decoded.
        Unreadable,
        // Loaded, but smaller than the game reads from it.
        TooSmall,
    };
    Kind kind = Kind::NotFound;
    // The file's bare name, "tiles.png".
    std::string fileName;
    // What is wrong with it, in a few words: why it could not be read, or
    // its size against the least the game reads.
    std::string detail;
    // Every folder looked in, in order, for a file found nowhere; otherwise
    // the one folder it was read from.
    std::vector<std::filesystem::path> folders;
};

using ImageFailures = std::vector<ImageFailure>;

}  // namespace veltrisa
