#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/RgbaImage.h"

namespace veltrisa {

// Decodes a PNG file's bytes into plain RGBA pixels, the same way on every
// platform. On failure `picture` is left empty and `why` says in a few words
// what is wrong with the file (for the player's one-line message).
bool decodeImage(const std::uint8_t* bytes, std::size_t size, RgbaImage& picture, std::string& why);

}  // namespace veltrisa
