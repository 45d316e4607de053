/*
 * Builds, reads, compares and stores RGBA pictures held as one flat run of four channel values per
 * pixel, row after row from the top. Single-pixel access and comparison find their place through
 * one bounds-checked offset calculation, so they agree on the layout. Loading and saving pass that
 * same layout to and from the PNG library without rearranging it. Bad sizes, coordinates outside
 * the picture and failed file operations are reported by exceptions.
 */
#include "XHarness.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <stdexcept>

// The harness reads and writes its PNGs with stb_image and stb_image_write,
// not with the game's decoder nor with SFML: what it checks the game
// against must not come from the code under test. Their functions are
// static to this file, apart from the game's own copy of stb_image.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
// Their own code's warnings (the functions not called here, C-style zero
// initialisers) are silenced for them alone.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_image.h>
#include <stb_image_write.h>
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace veltrisa::xharness {
namespace {

// Index of the pixel's red value; green, blue and alpha follow it. In an image 3 wide, (1, 1)
// gives (1 * 3 + 1) * 4 = 16.
std::size_t offsetOf(const RgbaImage& image, int x, int y) {
    // Must come before the casts below, which would turn a negative coordinate into a huge index.
    if (!image.contains(x, y)) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside a " +
                                std::to_string(image.width) + "x" + std::to_string(image.height) + " image");
    }
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
}

}  // namespace

// Channels go out as int because a byte type would be streamed as a character.
std::ostream& operator<<(std::ostream& out, Rgba colour) {
    return out << "rgba(" << int{colour.r} << ", " << int{colour.g} << ", " << int{colour.b} << ", " << int{colour.a}
               << ")";
}

RgbaImage::RgbaImage(int imageWidth, int imageHeight, Rgba fill) : width(imageWidth), height(imageHeight) {
    // Checked before the size is computed, as a negative side would become a huge unsigned one.
    // Zero is accepted and leaves no pixels.
    if (width < 0 || height < 0) throw std::invalid_argument("negative image size");
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t offset = 0; offset < pixels.size(); offset += 4) {
        pixels[offset] = fill.r;
        pixels[offset + 1] = fill.g;
        pixels[offset + 2] = fill.b;
        pixels[offset + 3] = fill.a;
    }
}

Rgba RgbaImage::at(int x, int y) const {
    const std::size_t offset = offsetOf(*this, x, y);
    return Rgba{pixels[offset], pixels[offset + 1], pixels[offset + 2], pixels[offset + 3]};
}

void RgbaImage::set(int x, int y, Rgba colour) {
    const std::size_t offset = offsetOf(*this, x, y);
    pixels[offset] = colour.r;
    pixels[offset + 1] = colour.g;
    pixels[offset + 2] = colour.b;
    pixels[offset + 3] = colour.a;
}

// A pixel differs when at least one channel, alpha included, is off by more than the tolerance:
// with 2, 10 against 12 passes and 10 against 13 does not.
ImageDifference compareImages(const RgbaImage& expected, const RgbaImage& actual, int channelTolerance) {
    if (expected.width != actual.width || expected.height != actual.height) {
        throw std::invalid_argument("cannot compare a " + std::to_string(expected.width) + "x" +
                                    std::to_string(expected.height) + " image with a " + std::to_string(actual.width) +
                                    "x" + std::to_string(actual.height) + " one");
    }
    ImageDifference difference;
    // The box starts inside out, so the first differing pixel sets all four edges.
    int left = expected.width, top = expected.height, right = -1, bottom = -1;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            // Serves both images, since their sizes were found equal above.
            const std::size_t offset = offsetOf(expected, x, y);
            bool differs = false;
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const int delta = int{expected.pixels[offset + channel]} - int{actual.pixels[offset + channel]};
                differs = differs || std::abs(delta) > channelTolerance;
            }
            if (!differs) continue;
            // Rows are scanned from the top and each from the left, so this keeps the topmost
            // differing pixel, leftmost in its row.
            if (difference.differingPixels++ == 0) difference.first = PixelPoint{x, y};
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    // The edges are inclusive, hence the + 1: differences at (2, 5) and (4, 3) give left 2, top 3,
    // width 3, height 3. With no difference the inverted edges are never used.
    if (difference.differingPixels > 0) {
        difference.bounds = PixelRect{left, top, right - left + 1, bottom - top + 1};
    }
    return difference;
}

void savePng(const RgbaImage& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0) {
        throw std::runtime_error("cannot save an empty image to " + path);
    }
    // The last argument is the length of a row in bytes; rows follow each other without padding. A
    // zero result means failure.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        throw std::runtime_error("cannot save PNG " + path);
    }
}

RgbaImage loadPng(const std::string& path) {
    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    // Four channels asked for: RGBA whatever the file holds, opaque where it
    // has no alpha.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(path.c_str(), &width, &height, &channelsInFile, 4),
                                                           stbi_image_free);
    if (!pixels) throw std::runtime_error("cannot read picture " + path + " (" + stbi_failure_reason() + ")");
    // The constructor makes room for width * height * 4 values, just what the decoder returned, so
    // the image's own size bounds the copy.
    RgbaImage image(width, height);
    std::copy(pixels.get(), pixels.get() + image.pixels.size(), image.pixels.begin());
    return image;
}

}  // namespace veltrisa::xharness
