// Placeholder until the vendored decoder lands.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <cstring>

#include "view/images/ImageDecoder.h"

namespace veltrisa {

bool decodeImage(const std::uint8_t* bytes, std::size_t size, RgbaImage& picture, std::string& why) {
    picture = RgbaImage{};
    int w = 0;
    int h = 0;
    int n = 0;
    // The final 4 asks for RGBA whatever the file holds, so data has w * h * 4 bytes even when n,
    // the file's own channel count, is 3.
    unsigned char* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &n, 4);
    if (data == nullptr) {
        why = stbi_failure_reason();
        return false;
    }
    picture = RgbaImage(static_cast<unsigned>(w), static_cast<unsigned>(h));
    std::memcpy(picture.pixels.data(), data, picture.pixels.size());
    // The pixels were copied out above, so stb_image's own buffer can go.
    stbi_image_free(data);
    return true;
}

}  // namespace veltrisa
