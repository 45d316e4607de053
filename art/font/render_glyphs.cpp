// Renders the status line's glyphs with FreeType and packs them into one
// atlas, so that the game draws its text from fixed pixels on every platform
// instead of rasterising a font at run time.
//
//   render_glyphs FONT.ttf PIXEL_SIZE ATLAS_WIDTH OUT_COVERAGE.pgm OUT_METRICS.cpp
//
// Writes the atlas's coverage as a binary PGM (one byte a pixel; the art
// script turns it into the white PNG the game embeds) and the metrics as a
// C++ source for src/view/text. Prints what it found about the font's
// kerning and the atlas's size.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Printable ASCII: every byte the game's texts use.
constexpr int FirstCode = 32;
constexpr int LastCode = 126;
constexpr int GlyphCount = LastCode - FirstCode + 1;

struct Glyph {
    int code = 0;
    int width = 0;
    int height = 0;
    int bearingX = 0;  // from the pen to the bitmap's left column
    int top = 0;       // rows from the bitmap's top row up to the baseline
    int advance = 0;   // whole pixels
    std::vector<unsigned char> coverage;
    int atlasX = 0;
    int atlasY = 0;
};

struct KerningPair {
    int first = 0;
    int second = 0;
    int adjust = 0;
};

[[noreturn]] void fail(const std::string& why) {
    std::cerr << "render_glyphs: " << why << "\n";
    std::exit(1);
}

// Drops rows and columns of a bitmap that carry no ink (FreeType's bitmaps
// may keep one), moving the bearing and the top with them: every atlas
// rectangle then has ink on each of its four edges, and the atlas no empty
// strips.
void trimEmptyEdges(Glyph& g) {
    const auto at = [&g](int x, int y) { return g.coverage[static_cast<std::size_t>(y * g.width + x)]; };
    const auto rowEmpty = [&](int y) {
        for (int x = 0; x < g.width; ++x) {
            if (at(x, y) != 0) {
                return false;
            }
        }
        return true;
    };
    const auto columnEmpty = [&](int x) {
        for (int y = 0; y < g.height; ++y) {
            if (at(x, y) != 0) {
                return false;
            }
        }
        return true;
    };
    int top = 0;
    int bottom = g.height;
    int left = 0;
    int right = g.width;
    while (top < bottom && rowEmpty(top)) ++top;
    while (bottom > top && rowEmpty(bottom - 1)) --bottom;
    while (left < right && columnEmpty(left)) ++left;
    while (right > left && columnEmpty(right - 1)) --right;
    if (top == bottom || left == right) {
        g.width = 0;
        g.height = 0;
        g.bearingX = 0;
        g.top = 0;
        g.coverage.clear();
        return;
    }
    std::vector<unsigned char> kept;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            kept.push_back(at(x, y));
        }
    }
    g.coverage = kept;
    g.bearingX += left;
    g.top -= top;
    g.width = right - left;
    g.height = bottom - top;
}

// Loads and renders one character the way a game's text renderer commonly
// does: FreeType's autohinter, the normal (light-weighted) hinting target
// and 8-bit antialiased coverage. The hinted advance is already whole
// pixels; it is kept as such so that letters start on pixel columns.
Glyph renderGlyph(FT_Face face, int code) {
    if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_TARGET_NORMAL | FT_LOAD_FORCE_AUTOHINT) != 0) {
        fail("cannot load character " + std::to_string(code));
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        fail("cannot render character " + std::to_string(code));
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width > 0 && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        fail("character " + std::to_string(code) + " did not render as 8-bit coverage");
    }
    Glyph glyph;
    glyph.code = code;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.bearingX = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = static_cast<int>(slot->advance.x >> 6);
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
    for (int y = 0; y < glyph.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        std::copy(row, row + glyph.width, glyph.coverage.begin() + static_cast<std::ptrdiff_t>(y) * glyph.width);
    }
    trimEmptyEdges(glyph);
    return glyph;
}

// Shelf packing, tallest glyphs first: rows of glyphs left to right, one
// transparent pixel between neighbours and around the atlas's edge, so no
// glyph's rectangle touches another's ink even if a platform samples a
// pixel beyond it. Returns the atlas's height.
int pack(std::vector<Glyph>& glyphs, int atlasWidth) {
    std::vector<Glyph*> order;
    for (Glyph& g : glyphs) {
        if (g.width > 0 && g.height > 0) {
            order.push_back(&g);
        }
    }
    std::stable_sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) {
        return a->height != b->height ? a->height > b->height : a->width > b->width;
    });
    int x = 1;
    int y = 1;
    int rowHeight = 0;
    for (Glyph* g : order) {
        if (g->width + 2 > atlasWidth) {
            fail("character " + std::to_string(g->code) + " is wider than the atlas");
        }
        if (x + g->width + 1 > atlasWidth) {
            x = 1;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        g->atlasX = x;
        g->atlasY = y;
        x += g->width + 1;
        rowHeight = std::max(rowHeight, g->height);
    }
    return y + rowHeight + 1;
}

void writeCoverage(const std::string& path, const std::vector<Glyph>& glyphs, int width, int height) {
    std::vector<unsigned char> atlas(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (const Glyph& g : glyphs) {
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                atlas[static_cast<std::size_t>((g.atlasY + y) * width + g.atlasX + x)] =
                    g.coverage[static_cast<std::size_t>(y * g.width + x)];
            }
        }
    }
    std::ofstream out(path, std::ios::binary);
    out << "P5\n" << width << " " << height << "\n255\n";
    out.write(reinterpret_cast<const char*>(atlas.data()), static_cast<std::streamsize>(atlas.size()));
    if (!out) {
        fail("cannot write " + path);
    }
}

std::string charLiteral(int code) {
    if (code == '\'' || code == '\\') {
        return std::string("'\\") + static_cast<char>(code) + "'";
    }
    return std::string("'") + static_cast<char>(code) + "'";
}

void writeMetrics(const std::string& path, const std::vector<Glyph>& glyphs, const std::vector<KerningPair>& kerning,
                  int atlasWidth, int atlasHeight, int lineAscent, int pixelSize) {
    std::ofstream out(path);
    out << "// Generated by art/font/render-glyphs.sh from DejaVuSansCondensed.ttf at " << pixelSize
        << " pixels; do not edit.\n"
           "// Run the script again to change it, together with status-glyphs.png.\n"
           "\n"
           "#include \"StatusGlyphs.h\"\n"
           "\n"
           "namespace veltrisa {\n"
           "\n"
           "const int StatusAtlasWidth = "
        << atlasWidth
        << ";\n"
           "const int StatusAtlasHeight = "
        << atlasHeight
        << ";\n"
           "const int StatusLineAscent = "
        << lineAscent
        << ";\n"
           "\n"
           "// clang-format off\n"
           "const StatusGlyph StatusGlyphs[StatusGlyphCount] = {\n"
           "    // atlas left, top, width, height; bearing x, rows above the baseline, advance\n";
    for (const Glyph& g : glyphs) {
        out << "    {" << g.atlasX << ", " << g.atlasY << ", " << g.width << ", " << g.height << ", " << g.bearingX
            << ", " << g.top << ", " << g.advance << "},  // " << charLiteral(g.code) << "\n";
    }
    out << "};\n"
           "\n"
           "const StatusKerningPair StatusKerning[] = {\n";
    for (const KerningPair& k : kerning) {
        out << "    {" << charLiteral(k.first) << ", " << charLiteral(k.second) << ", " << k.adjust << "},\n";
    }
    if (kerning.empty()) {
        out << "    {'\\0', '\\0', 0},\n";
    }
    out << "};\n"
           "// clang-format on\n"
           "const std::size_t StatusKerningCount = "
        << kerning.size()
        << ";\n"
           "\n"
           "}  // namespace veltrisa\n";
    if (!out) {
        fail("cannot write " + path);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: render_glyphs FONT.ttf PIXEL_SIZE ATLAS_WIDTH OUT_COVERAGE.pgm OUT_METRICS.cpp\n";
        return 2;
    }
    const std::string fontPath = argv[1];
    const int pixelSize = std::atoi(argv[2]);
    const int atlasWidth = std::atoi(argv[3]);
    if (pixelSize <= 0 || atlasWidth <= 2) {
        fail("the pixel size and the atlas width must be positive");
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        fail("cannot start FreeType");
    }
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0) {
        fail("cannot open " + fontPath);
    }
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        fail("cannot set the pixel size");
    }

    std::vector<Glyph> glyphs;
    for (int code = FirstCode; code <= LastCode; ++code) {
        if (FT_Get_Char_Index(face, static_cast<FT_ULong>(code)) == 0) {
            fail("the font has no glyph for character " + std::to_string(code));
        }
        glyphs.push_back(renderGlyph(face, code));
    }

    // The font's pair kerning, from its 'kern' table (FreeType reads only
    // that one, not GPOS), grid-fitted to whole pixels. Pairs that round to
    // nothing are left out.
    std::vector<KerningPair> kerning;
    if (FT_HAS_KERNING(face)) {
        for (int first = FirstCode; first <= LastCode; ++first) {
            for (int second = FirstCode; second <= LastCode; ++second) {
                FT_Vector delta{0, 0};
                FT_Get_Kerning(face, FT_Get_Char_Index(face, static_cast<FT_ULong>(first)),
                               FT_Get_Char_Index(face, static_cast<FT_ULong>(second)), FT_KERNING_DEFAULT, &delta);
                const int adjust = static_cast<int>(delta.x / 64);
                if (adjust != 0) {
                    kerning.push_back(KerningPair{first, second, adjust});
                }
            }
        }
        std::cout << "kerning: the font has a kern table; " << kerning.size()
                  << " printable ASCII pairs are kerned by whole pixels at " << pixelSize << " pixels\n";
    } else {
        std::cout << "kerning: the font has no kern table; letters are placed by their advances alone\n";
    }

    // The line's top is the top of 'l', as tall as the other ascenders.
    const int lineAscent = glyphs['l' - FirstCode].top;

    const int atlasHeight = pack(glyphs, atlasWidth);
    writeCoverage(argv[4], glyphs, atlasWidth, atlasHeight);
    writeMetrics(argv[5], glyphs, kerning, atlasWidth, atlasHeight, lineAscent, pixelSize);
    std::cout << "atlas: " << GlyphCount << " glyphs in " << atlasWidth << " x " << atlasHeight << " pixels\n";

    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 0;
}
