#include "TestImages.h"

#include <sstream>
#include <stdexcept>

#include "view/images/GameImages.h"

// The PNG writer is the vendored stb one, its functions private to this
// file: a static SFML holds a copy of its own under the same names.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include <fstream>

namespace veltrisa::testing {

namespace fs = std::filesystem;

fs::path sourceImagePath(const std::string& fileName) { return fs::path(VELTRISA_SOURCE_DIR) / "images" / fileName; }

RgbaImage loadPng(const fs::path& path) {
    RgbaImage picture;
    std::ostringstream why;
    if (!loadImageFile(picture, path, why)) {
        throw std::runtime_error(why.str());
    }
    return picture;
}

RgbaImage loadSourceImage(const std::string& fileName) { return loadPng(sourceImagePath(fileName)); }

namespace {
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::ofstream*>(context);
    out->write(static_cast<const char*>(data), size);
}
}  // namespace

void savePng(const RgbaImage& picture, const fs::path& path) {
    // Every row unfiltered: the browser test reads these pictures in plain
    // Python, where undoing a filter byte by byte takes a second a frame.
    stbi_write_force_png_filter = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const int stride = static_cast<int>(picture.width * 4);
    if (!out || picture.empty() ||
        stbi_write_png_to_func(appendBytes, &out, static_cast<int>(picture.width), static_cast<int>(picture.height), 4,
                               picture.pixels.data(), stride) == 0 ||
        !out.flush()) {
        throw std::runtime_error("cannot write the picture " + path.u8string());
    }
}

RgbaImage cutImage(const RgbaImage& picture, int left, int top, unsigned width, unsigned height) {
    RgbaImage cut(width, height);
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            const int sx = left + static_cast<int>(x);
            const int sy = top + static_cast<int>(y);
            if (picture.contains(sx, sy)) {
                cut.set(x, y, picture.at(static_cast<unsigned>(sx), static_cast<unsigned>(sy)));
            }
        }
    }
    return cut;
}

}  // namespace veltrisa::testing
