#pragma once

#include <filesystem>
#include <string>

#include "platform/RgbaImage.h"

namespace veltrisa::testing {

// The game's own pictures, in the source tree's images folder.
std::filesystem::path sourceImagePath(const std::string& fileName);

// Reads a PNG with the game's own decoder; throws std::runtime_error saying
// why when it cannot.
RgbaImage loadPng(const std::filesystem::path& path);
RgbaImage loadSourceImage(const std::string& fileName);

// Writes a PNG; throws std::runtime_error when it cannot.
void savePng(const RgbaImage& picture, const std::filesystem::path& path);

// The rectangle of `picture` at (left, top), width by height: pixels outside
// it read as opaque black.
RgbaImage cutImage(const RgbaImage& picture, int left, int top, unsigned width, unsigned height);

}  // namespace veltrisa::testing
