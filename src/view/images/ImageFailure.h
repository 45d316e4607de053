#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace veltrisa {

// A picture the game could not use as it is, found while loading, as plain
// data: built once where it is found, and worded from here for both the
// window's notice and the one line on standard error.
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

// What a failure says of its file, for the notice and the standard-error
// line alike: a lead ("cannot find ", "cannot load " or none) and the file
// with what is wrong with it ("tiles.png", "tiles.png: the PNG data is cut
// short", "gui.png is 64 by 64 pixels, less than 256 by 332").
struct ImageFailureWords {
    std::string lead;
    std::string text;
};
ImageFailureWords imageFailureWords(const ImageFailure& failure);

// The one line for standard error, for terminals and logs: the words, then
// where, "veltrisa: cannot find tiles.png (looked in /a/images, /b/images)"
// or "veltrisa: cannot load tiles.png: not a PNG picture (in /a/images)",
// with its line break.
std::string imageFailureLine(const ImageFailure& failure);

}  // namespace veltrisa
