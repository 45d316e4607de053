// The game's own PNG decoder: every kind of PNG comes out as 8-bit RGBA, and
// any file that is not a whole, sane PNG is refused with a short reason and
// no picture. The PNGs are built here byte by byte (zlib stored blocks, so no
// compressor is needed), which also lets a test damage them exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "view/images/ImageDecoder.h"

namespace veltrisa {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The numbers are the colour type codes a PNG header stores. The enum is unscoped over a byte, so
// headerChunk can put a value straight into its byte list without a cast.
enum ColourType : std::uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, RgbAlpha = 6 };

// Highest byte first, the order PNG uses for lengths, sizes and CRCs and zlib for its Adler-32:
// 0x01020304 is appended as 1, 2, 3, 4.
void put32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Bit by bit, unlike the decoder's table, so that the two check each other.
std::uint32_t crc32(Bytes::const_iterator from, Bytes::const_iterator to) {
    // The register starts with all bits set and is inverted at the end, as PNG's CRC requires;
    // starting from zero, leading zero bytes would leave no trace in the sum.
    std::uint32_t crc = 0xffffffffU;
    for (auto at = from; at != to; ++at) {
        crc ^= *at;
        // Works from the lowest bit up, so the polynomial is the bit-reversed one and the register
        // shifts right.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1U) != 0 ? 0xedb88320U : 0U);
    }
    return ~crc;
}

// `type` must be four letters. Even with no data a chunk takes 12 bytes: length, type and CRC.
Bytes chunk(const std::string& type, const Bytes& data) {
    Bytes out;
    put32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The length field counts the data alone, while the CRC covers type and data, so the sum
    // starts 4 bytes in, past the length.
    put32(out, crc32(out.begin() + 4, out.end()));
    return out;
}

// A zlib stream of stored (uncompressed) blocks, with its Adler-32.
Bytes zlibStored(const Bytes& raw) {
    // The two-byte zlib header. Read as one big-endian number it must divide by 31: 0x7801 is
    // 30721, or 31 times 991.
    Bytes out = {0x78, 0x01};
    std::size_t at = 0;
    // The body runs once even when `raw` is empty, because the stream still needs a block marked
    // as the last.
    do {
        // A stored block keeps its length in 16 bits, so longer data is split over several blocks.
        const std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + length == raw.size();
        // The lowest bit marks the last block and the next two, both 0, mean stored. The rest of
        // the byte is padding, which lets the length start on a whole byte.
        out.push_back(last ? 1 : 0);
        // Length, then its complement, each low byte first, unlike the big-endian fields around
        // them. The 26 raw bytes of smallRgbaPng give 1a 00 e5 ff.
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    // The Adler-32 is taken over the raw bytes, not over the blocks. For {0, 1}, `a` goes 1, 1, 2
    // and `b` goes 0, 1, 3, so the stream ends in 00 03 00 02.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(out, b << 16 | a);
    return out;
}

Bytes headerChunk(std::uint32_t width, std::uint32_t height, std::uint8_t depth, ColourType colour) {
    Bytes data;
    put32(data, width);
    put32(data, height);
    // The three zeros are the compression method, the filter method and no interlacing. They bring
    // the header data to 13 bytes, which the damaged header test counts on to reach the CRC.
    data.insert(data.end(), {depth, colour, 0, 0, 0});
    return chunk("IHDR", data);
}

const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// A PNG of the given rows (their packed bytes; each gets filter 0), with
// `extra` chunks (PLTE, tRNS, ...) between the header and the pixel data.
Bytes makePng(std::uint32_t width, std::uint32_t height, std::uint8_t depth, ColourType colour,
              const std::vector<Bytes>& rows, const std::vector<Bytes>& extra = {}) {
    // The rows are not checked against the width, height or depth. Callers pack pixels of less
    // than 8 bits themselves, and claimingSize relies on being able to state a size its data does
    // not fill.
    Bytes raw;
    for (const Bytes& row : rows) {
        raw.push_back(0);
        raw.insert(raw.end(), row.begin(), row.end());
    }
    Bytes png = signature;
    const Bytes header = headerChunk(width, height, depth, colour);
    png.insert(png.end(), header.begin(), header.end());
    // PLTE and tRNS have to come before the pixel data to apply to it, hence their place here.
    for (const Bytes& more : extra) png.insert(png.end(), more.begin(), more.end());
    const Bytes data = chunk("IDAT", zlibStored(raw));
    png.insert(png.end(), data.begin(), data.end());
    const Bytes end = chunk("IEND", {});
    png.insert(png.end(), end.begin(), end.end());
    return png;
}

// Gives the r, g, b, a byte order of RgbaImage's pixels, so that a test can compare a whole
// picture at once.
Bytes flatten(const std::vector<Rgba>& colours) {
    Bytes out;
    for (Rgba c : colours) out.insert(out.end(), {c.r, c.g, c.b, c.a});
    return out;
}

// Where a chunk's data starts (just after its type).
std::size_t dataOf(const Bytes& png, const std::string& type) {
    // Takes the first place where the four letters occur, so the chunk must be present and no
    // earlier bytes may spell its type. In smallRgbaPng the header data starts at 16 and the IDAT
    // data at 41.
    const auto at = std::search(png.begin(), png.end(), type.begin(), type.end());
    return static_cast<std::size_t>(at - png.begin()) + 4;
}

// Recomputes the CRC of the chunk whose data starts at `data`, after a test
// has changed that data on purpose.
void fixCrc(Bytes& png, std::size_t data) {
    // Reads the length back from the four bytes before the type, so a test may change data bytes
    // but not how many there are.
    const std::size_t length = std::size_t{png[data - 8]} << 24 | std::size_t{png[data - 7]} << 16 |
                               std::size_t{png[data - 6]} << 8 | png[data - 5];
    const auto from = png.begin() + static_cast<std::ptrdiff_t>(data - 4);
    // Type and data are summed together, as in chunk(), hence the start 4 bytes before the data
    // and the 4 added to the length.
    const std::uint32_t crc = crc32(from, from + static_cast<std::ptrdiff_t>(length + 4));
    for (int i = 0; i < 4; ++i) png[data + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
}

// A 3 by 2 RGBA picture with distinct pixels: the base of the damaged files.
Bytes smallRgbaPng() {
    // Each row is a filter byte and 12 pixel bytes, so 26 raw bytes become 37 in IDAT and the
    // whole file is 94 bytes long.
    return makePng(3, 2, 8, RgbAlpha,
                   {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}});
}

struct Decoded {
    bool ok;
    RgbaImage picture;
    std::string why;
};

// Decodes into a picture that already holds pixels, as a reused one would,
// to see that a refusal empties it.
Decoded decode(const std::uint8_t* bytes, std::size_t size) {
    // The reason starts out stale as well, so a success has to clear it and a refusal has to
    // replace it.
    Decoded result{false, RgbaImage(2, 2, Rgba{9, 9, 9, 9}), "stale"};
    result.ok = decodeImage(bytes, size, result.picture, result.why);
    return result;
}
Decoded decode(const Bytes& png) { return decode(png.data(), png.size()); }

// ---- Every kind of PNG, as RGBA -------------------------------------------

TEST(ImageDecoder, GivesEightBitRgbaForEveryKindOfPng) {
    // Entries 0, 1 and 2 are red, green and blue.
    const Bytes palette = chunk("PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255});
    // Some pixels are worked out by hand. Grey 2: 0x1b is 00 01 10 11, so levels 0 to 3 times 85.
    // Palette 4: 0x21 0x00 holds indices 2, 1, 0 and an unused half byte, so blue, green, red. The
    // tRNS colour of an RGB picture has 16 bits a channel, hence the zero before each value. The
    // 16-bit samples repeat their byte, so dropping the low byte and scaling by 257 agree: 0x1212
    // gives 0x12. The small first letter of vlTr marks a chunk a reader may skip.
    const struct {
        const char* name;
        Bytes png;
        unsigned width, height;
        std::vector<Rgba> pixels;
    } cases[] = {
        {"RGBA 8",
         makePng(2, 2, 8, RgbAlpha, {{10, 20, 30, 40, 50, 60, 70, 80}, {90, 100, 110, 0, 1, 2, 3, 255}}),
         2,
         2,
         {{10, 20, 30, 40}, {50, 60, 70, 80}, {90, 100, 110, 0}, {1, 2, 3, 255}}},
        {"RGB 8: opaque",
         makePng(2, 1, 8, Rgb, {{10, 20, 30, 250, 240, 230}}),
         2,
         1,
         {{10, 20, 30, 255}, {250, 240, 230, 255}}},
        {"RGB 8 with a transparent colour",
         makePng(2, 1, 8, Rgb, {{10, 20, 30, 250, 240, 230}}, {chunk("tRNS", {0, 250, 0, 240, 0, 230})}),
         2,
         1,
         {{10, 20, 30, 255}, {250, 240, 230, 0}}},
        {"grey 8",
         makePng(3, 1, 8, Grey, {{0, 128, 255}}),
         3,
         1,
         {{0, 0, 0, 255}, {128, 128, 128, 255}, {255, 255, 255, 255}}},
        {"grey 2: four pixels in a byte, spread over 0 to 255",
         makePng(4, 1, 2, Grey, {{0x1b}}),
         4,
         1,
         {{0, 0, 0, 255}, {85, 85, 85, 255}, {170, 170, 170, 255}, {255, 255, 255, 255}}},
        {"grey and alpha 8",
         makePng(2, 1, 8, GreyAlpha, {{40, 0, 200, 128}}),
         2,
         1,
         {{40, 40, 40, 0}, {200, 200, 200, 128}}},
        {"palette 4, no tRNS: opaque",
         makePng(3, 1, 4, Palette, {{0x21, 0x00}}, {palette}),
         3,
         1,
         {{0, 0, 255, 255}, {0, 255, 0, 255}, {255, 0, 0, 255}}},
        {"palette 8 with a tRNS shorter than the palette",
         makePng(3, 1, 8, Palette, {{0, 1, 2}}, {palette, chunk("tRNS", {0, 100})}),
         3,
         1,
         {{255, 0, 0, 0}, {0, 255, 0, 100}, {0, 0, 255, 255}}},
        {"RGBA 16",
         makePng(1, 1, 16, RgbAlpha, {{0x12, 0x12, 0xab, 0xab, 0xff, 0xff, 0x80, 0x80}}),
         1,
         1,
         {{0x12, 0xab, 0xff, 0x80}}},
        {"RGB 16: opaque",
         makePng(1, 1, 16, Rgb, {{0x00, 0x00, 0x34, 0x34, 0xfe, 0xfe}}),
         1,
         1,
         {{0x00, 0x34, 0xfe, 255}}},
        {"grey 16", makePng(1, 1, 16, Grey, {{0x56, 0x56}}), 1, 1, {{0x56, 0x56, 0x56, 255}}},
        {"an ancillary chunk the game does not know is skipped",
         makePng(1, 1, 8, Rgb, {{7, 8, 9}}, {chunk("vlTr", {1, 2, 3})}),
         1,
         1,
         {{7, 8, 9, 255}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded result = decode(c.png);
        ASSERT_TRUE(result.ok) << result.why;
        EXPECT_EQ(result.why, "");
        EXPECT_EQ(result.picture.width, c.width);
        EXPECT_EQ(result.picture.height, c.height);
        EXPECT_EQ(result.picture.pixels, flatten(c.pixels));
    }
}

TEST(ImageDecoder, TakesTheLongestSideItAllowsAndIgnoresBytesAfterTheEnd) {
    // The tall picture has a filter byte for every pixel, 32768 raw bytes in all, which still fits
    // one stored block.
    for (const auto& [width, height] : {std::pair<unsigned, unsigned>{16384, 1}, {1, 16384}}) {
        SCOPED_TRACE(std::to_string(width) + " by " + std::to_string(height));
        const std::vector<Bytes> rows(height, Bytes(width, 200));
        const Decoded result = decode(makePng(width, height, 8, Grey, rows));
        ASSERT_TRUE(result.ok) << result.why;
        EXPECT_EQ(result.picture.width, width);
        EXPECT_EQ(result.picture.height, height);
        // The last pixel is right only if the data was read through to its end.
        EXPECT_EQ(result.picture.at(width - 1, height - 1), (Rgba{200, 200, 200, 255}));
    }

    Bytes followed = smallRgbaPng();
    followed.insert(followed.end(), {'t', 'r', 'a', 'i', 'l', 'e', 'r'});
    const Decoded result = decode(followed);
    ASSERT_TRUE(result.ok) << result.why;
    EXPECT_EQ(result.picture.pixels, decode(smallRgbaPng()).picture.pixels);
}

// ---- Files that are refused ------------------------------------------------

// A PNG header claiming a size, with one row of one grey pixel as its data.
Bytes claimingSize(std::uint32_t width, std::uint32_t height, std::uint8_t depth = 8, ColourType colour = Grey) {
    // Whatever size is claimed, the pixel data is just two bytes, so a test of a huge picture
    // costs no memory. The oversized cases expect the size as the reason, not the shortage of
    // data.
    return makePng(width, height, depth, colour, {{0}});
}

TEST(ImageDecoder, RefusesWhatIsNotAWholeSanePngWithAReasonAndNoPicture) {
    Bytes badData = smallRgbaPng();  // a damaged byte in the pixel data
    // Offset 10 lies past the zlib header (2 bytes), the block header (5) and the filter byte, on
    // the third pixel byte. The chunk's CRC is left as it was and no longer matches.
    badData[dataOf(badData, "IDAT") + 10] ^= 0x40;
    Bytes badDeflate = smallRgbaPng();  // a stored block whose length check fails, CRC intact
    // Offset 5 is the low byte of the length's complement. Without the fixCrc below, the CRC would
    // already give the file away and the zlib check would go untested.
    badDeflate[dataOf(badDeflate, "IDAT") + 5] ^= 0xff;
    fixCrc(badDeflate, dataOf(badDeflate, "IDAT"));
    Bytes badHeaderCrc = smallRgbaPng();
    // The header data is 13 bytes long, so this flips a bit in the first byte of its CRC and
    // leaves the fields as they were.
    badHeaderCrc[dataOf(badHeaderCrc, "IHDR") + 13] ^= 1;
    Bytes noHeaderFirst = signature;
    // Each chunk is sound in itself; only their order is wrong.
    for (const Bytes& part : {chunk("IDAT", zlibStored({0, 1})), headerChunk(1, 1, 8, Grey), chunk("IEND", {})}) {
        noHeaderFirst.insert(noHeaderFirst.end(), part.begin(), part.end());
    }
    Bytes noEnd = smallRgbaPng();
    // An IEND chunk has no data, so it is exactly the last 12 bytes.
    noEnd.resize(noEnd.size() - 12);
    // The capital first letter marks a chunk as critical, one a reader must understand, so unlike
    // vlTr it cannot be skipped.
    Bytes unknownCritical = makePng(1, 1, 8, Grey, {{0}}, {chunk("VLTR", {1})});

    // The lone byte is a true start of the signature, so it counts as cut short, not as some other
    // kind of file. The size cases part the two limits: 40000 by 2 has few pixels but too long a
    // side, while 8192 by 8193 keeps both sides under 16384 and has 67117056 pixels. 16384 square
    // at 8 bytes a pixel would be 2147483648 bytes, one more than a 32-bit int holds.
    const struct {
        const char* name;
        Bytes bytes;
        std::string why;  // the reason in full, or a part of it
    } cases[] = {
        {"a few random bytes", {0x13, 0x37, 0x00, 0xfe, 0x42, 0x99, 0x01, 0x02, 0x03, 0x04}, "not a PNG picture"},
        {"a text file", {'h', 'e', 'l', 'l', 'o', ' ', 'i', 's', 'l', 'a', 'n', 'd', '\n'}, "not a PNG picture"},
        {"a JPEG", {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01}, "not a PNG picture"},
        {"a GIF", {'G', 'I', 'F', '8', '9', 'a', 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00}, "not a PNG picture"},
        {"a lone byte", {0x89}, "cut short"},
        {"the signature only", signature, "cut short"},
        {"no IEND", noEnd, "cut short"},
        {"a damaged byte in IDAT", badData, "the PNG data is corrupt"},
        {"IDAT that is no valid zlib data", badDeflate, "the PNG data is corrupt"},
        {"a damaged header", badHeaderCrc, "the PNG data is corrupt"},
        {"data before the header", noHeaderFirst, "the PNG data is corrupt"},
        {"no pixels wide", claimingSize(0, 5), "the PNG data is corrupt"},
        {"a bit depth PNG has not", claimingSize(1, 1, 3), "the PNG data is corrupt"},
        {"a critical chunk the game does not know", unknownCritical, "cannot read (VLTR)"},
        {"100000 by 100000", claimingSize(100000, 100000), "the picture is too large (100000 by 100000 pixels)"},
        {"40000 by 2", claimingSize(40000, 2), "the picture is too large (40000 by 2 pixels)"},
        {"a side past 16384", claimingSize(1, 16385), "the picture is too large (1 by 16385 pixels)"},
        {"each side allowed, too many pixels in all", claimingSize(8192, 8193),
         "the picture is too large (8192 by 8193 pixels)"},
        {"16384 square in 16-bit RGBA", claimingSize(16384, 16384, 16, RgbAlpha),
         "the picture is too large (16384 by 16384 pixels)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded result = decode(c.bytes);
        EXPECT_FALSE(result.ok);
        // The picture handed in was 2 by 2, so this holds only if the refusal emptied it.
        EXPECT_TRUE(result.picture.empty());
        EXPECT_TRUE(result.picture.pixels.empty());
        EXPECT_TRUE(result.why.find(c.why) != std::string::npos)
            << "the reason \"" << result.why << "\" does not hold \"" << c.why << "\"";
    }
}

TEST(ImageDecoder, RefusesEveryCutOfAWholePngAsCutShort) {
    const Bytes png = smallRgbaPng();
    // Runs from a single byte of the signature to a file lacking only the last byte of IEND's CRC.
    // Size 0 is left out because it has a reason of its own, checked in the next test.
    for (std::size_t size = 1; size < png.size(); ++size) {
        SCOPED_TRACE("the first " + std::to_string(size) + " of " + std::to_string(png.size()) + " bytes");
        const Decoded result = decode(png.data(), size);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.picture.pixels.empty());
        EXPECT_EQ(result.why, "the PNG data is cut short");
    }
}

TEST(ImageDecoder, RefusesNoBytesAndMoreBytesThanItCanCount) {
    const Bytes png = smallRgbaPng();
    EXPECT_EQ(decode(nullptr, 0).why, "the file is empty");
    // A valid pointer with size 0 must be judged by its size, just like the null one.
    EXPECT_EQ(decode(png.data(), 0).why, "the file is empty");
    EXPECT_FALSE(decode(png.data(), 0).ok);
    // Where size_t is no wider than int, the size below could not stand for more than the decoder
    // can count, so the check is left out.
    if constexpr (sizeof(std::size_t) > sizeof(int)) {
        // The size alone is refused: not a byte past the real ones is read.
        const Decoded huge = decode(png.data(), std::size_t{INT_MAX} + 1);
        EXPECT_FALSE(huge.ok);
        EXPECT_TRUE(huge.picture.pixels.empty());
        EXPECT_EQ(huge.why, "the file is too large for a picture");
    }
}

// ---- The game's own pictures -------------------------------------------

TEST(ImageDecoder, DecodesTheGamesPicturesToTheirSizes) {
    const struct {
        const char* file;
        unsigned width, height;
    } cases[] = {
        {"maps.png", 256, 256},     {"tiles.png", 256, 256}, {"gui.png", 256, 332},
        {"veltrisa.png", 800, 480}, {"icon-64.png", 64, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Binary mode keeps the bytes as they are; text mode may translate line endings on some
        // platforms and damage the PNG.
        std::ifstream in(std::string(VELTRISA_SOURCE_DIR) + "/images/" + c.file, std::ios::binary);
        ASSERT_TRUE(in) << "cannot open the picture";
        const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const Decoded result = decode(bytes);
        ASSERT_TRUE(result.ok) << result.why;
        EXPECT_EQ(result.picture.width, c.width);
        EXPECT_EQ(result.picture.height, c.height);
        // Four bytes a pixel with no padding between rows: 800 by 480 gives 1536000.
        EXPECT_EQ(result.picture.pixels.size(), std::size_t{c.width} * c.height * 4);
    }
}

}  // namespace
}  // namespace veltrisa
