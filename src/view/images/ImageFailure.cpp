/*
 * Words an ImageFailure by its kind, then builds the standard-error line from those same words
 * plus the folders.
 */
#include "view/images/ImageFailure.h"

namespace veltrisa {

ImageFailureWords imageFailureWords(const ImageFailure& failure) {
    switch (failure.kind) {
        case ImageFailure::Kind::NotFound: return {"cannot find ", failure.fileName};
        case ImageFailure::Kind::Unreadable: return {"cannot load ", failure.fileName + ": " + failure.detail};
        case ImageFailure::Kind::TooSmall: return {"", failure.fileName + " is " + failure.detail};
    }
    return {"", failure.fileName};
}

std::string imageFailureLine(const ImageFailure& failure) {
    const ImageFailureWords words = imageFailureWords(failure);
    std::string line = "veltrisa: " + words.lead + words.text;
    // Opens the bracket before the first folder, then becomes a comma: a TooSmall picture from /a
    // ends with " (in /a)". With no folders nothing is added, not even the closing bracket.
    const char* separator = failure.kind == ImageFailure::Kind::NotFound ? " (looked in " : " (in ";
    for (const std::filesystem::path& folder : failure.folders) {
        line += separator + folder.u8string();
        separator = ", ";
    }
    if (!failure.folders.empty()) {
        line += ')';
    }
    return line + '\n';
}

}  // namespace veltrisa
