#include "view/images/ImageDecoder.h"

#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <utility>

// The game reads only PNGs, and reads the files itself (from disk or, in the
// browser, from its bundled data), so stb_image is built for PNG alone and
// without stdio. Its functions are static to this file: SFML carries its own
// copy of stb_image, and a statically linked build (Windows) must not see
// two of them.
//
// No picture may be wider or taller than 16384 pixels. That is the largest
// texture most graphics cards take, so a larger picture could not be drawn
// anyway; the game's own are at most 800 pixels wide. stb_image refuses a
// larger side before it allocates anything, and decodeImage() refuses it
// earlier still, to name the size in its message.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
// stb_image's own code is not ours to change: its warnings (the functions
// this file does not call, and newer GCCs' guess that a PNG's transparent
// colour could overrun its three channels, which the colour type read from
// the header rules out) are silenced for it alone.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
#include <stb_image.h>
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace veltrisa {
namespace {

constexpr std::uint32_t largestSide = STBI_MAX_DIMENSIONS;
// Within that, at most 2^26 pixels, as many as 8192 by 8192 (256 MiB once
// decoded). A PNG header of a few bytes can claim any size, and a player may
// drop any file into images/: this bounds what such a file makes the game
// allocate. It also keeps stb_image's sizes, counted in int, from
// overflowing: for a 16384 by 16384 picture of 16-bit colours it would ask
// for an absurd amount of memory.
constexpr std::uint64_t mostPixels = std::uint64_t{1} << 26;

constexpr char notPng[] = "not a PNG picture";
constexpr char cutShort[] = "the PNG data is cut short";
constexpr char corrupt[] = "the PNG data is corrupt";

constexpr std::array<std::uint8_t, 8> pngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Every chunk's last four bytes are the CRC-32 of its type and data.
// stb_image does not check them; checking them here is what turns most
// damage to a file into a plain "corrupt" instead of wrong pixels.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1U) != 0 ? 0xedb88320U ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> crcTable = makeCrcTable();

std::uint32_t crc32(const std::uint8_t* bytes, std::size_t size) {
    std::uint32_t c = 0xffffffffU;
    for (std::size_t i = 0; i < size; ++i) c = crcTable[(c ^ bytes[i]) & 0xffU] ^ (c >> 8);
    return c ^ 0xffffffffU;
}

std::uint32_t bigEndian32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

bool isChunkType(const std::uint8_t* type) {
    for (int i = 0; i < 4; ++i) {
        const bool letter = (type[i] >= 'A' && type[i] <= 'Z') || (type[i] >= 'a' && type[i] <= 'z');
        if (!letter) return false;
    }
    return true;
}

std::string tooLarge(std::uint32_t width, std::uint32_t height) {
    return "the picture is too large (" + std::to_string(width) + " by " + std::to_string(height) + " pixels)";
}

struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Walks the file's chunks from the signature to IEND without decoding any:
// a file that is no PNG, ends early, is damaged, or claims too large a
// picture is told apart here, before stb_image allocates anything. stb_image
// reads past the end of its input as zeros, which would turn a cut-short
// file into a puzzling failure of its own. Returns what is wrong, or an
// empty string.
std::string checkChunks(const std::uint8_t* bytes, std::size_t size, PngHeader& header) {
    if (size < pngSignature.size()) {
        return std::memcmp(bytes, pngSignature.data(), size) == 0 ? cutShort : notPng;
    }
    if (std::memcmp(bytes, pngSignature.data(), pngSignature.size()) != 0) return notPng;
    bool first = true;
    std::size_t at = pngSignature.size();
    for (;;) {
        // Each chunk: a 4-byte length, a 4-byte type, the data, a 4-byte CRC.
        if (size - at < 8) return cutShort;
        const std::uint32_t length = bigEndian32(bytes + at);
        const std::uint8_t* type = bytes + at + 4;
        if (length > 0x7fffffffU || !isChunkType(type)) return corrupt;
        if (size - at - 8 < std::size_t{length} + 4) return cutShort;
        const std::uint8_t* data = type + 4;
        if (crc32(type, std::size_t{length} + 4) != bigEndian32(data + length)) return corrupt;
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return corrupt;
            header.width = bigEndian32(data);
            header.height = bigEndian32(data + 4);
            if (header.width == 0 || header.height == 0) return corrupt;
            if (header.width > largestSide || header.height > largestSide ||
                std::uint64_t{header.width} * header.height > mostPixels) {
                return tooLarge(header.width, header.height);
            }
            first = false;
        }
        // Whatever follows IEND is not part of the picture.
        if (std::memcmp(type, "IEND", 4) == 0) return {};
        at += std::size_t{length} + 12;
    }
}

// stb_image's reasons are terse tags; once the chunks are whole and their
// CRCs match, what is left is mostly a PNG whose contents make no sense.
std::string phraseFor(const char* reason, const PngHeader& header) {
    const std::string tag = reason != nullptr ? reason : "";
    if (tag == "too large") return tooLarge(header.width, header.height);
    if (tag == "outofmem") return "there is not enough memory for the picture";
    // An unknown chunk the decoder may not skip, "XXXX PNG chunk not known".
    const std::string unknownChunk = " PNG chunk not known";
    if (tag.size() == 4 + unknownChunk.size() && tag.compare(4, std::string::npos, unknownChunk) == 0) {
        return "the PNG holds a kind of data the game cannot read (" + tag.substr(0, 4) + ")";
    }
    return corrupt;
}

bool refuse(RgbaImage& picture, std::string& why, std::string reason) {
    picture = RgbaImage{};
    why = std::move(reason);
    return false;
}

}  // namespace

bool decodeImage(const std::uint8_t* bytes, std::size_t size, RgbaImage& picture, std::string& why) {
    if (bytes == nullptr || size == 0) return refuse(picture, why, "the file is empty");
    // stb_image counts the bytes it reads in an int.
    if (size > static_cast<std::size_t>(INT_MAX)) return refuse(picture, why, "the file is too large for a picture");
    PngHeader header;
    std::string problem = checkChunks(bytes, size, header);
    if (!problem.empty()) return refuse(picture, why, std::move(problem));

    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    // Asking for 4 channels makes stb_image give 8-bit RGBA whatever the
    // file holds: grey and palettes expanded, 16-bit channels cut to 8,
    // alpha 255 where the file has none.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channelsInFile, 4), stbi_image_free);
    if (!pixels) return refuse(picture, why, phraseFor(stbi_failure_reason(), header));

    RgbaImage decoded;
    decoded.width = static_cast<unsigned>(width);
    decoded.height = static_cast<unsigned>(height);
    const std::size_t byteCount = std::size_t{decoded.width} * decoded.height * 4;
    decoded.pixels.assign(pixels.get(), pixels.get() + byteCount);
    picture = std::move(decoded);
    why.clear();
    return true;
}

}  // namespace veltrisa
