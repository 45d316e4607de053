#include "StandInSheets.h"

#include "TestImages.h"
#include "platform/WindowSettings.h"
#include "view/PanelDraws.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace veltrisa::testing {

namespace {

void writePng(const RgbaImage& image, const std::string& path) { savePng(image, path); }

std::uint8_t clampByte(int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); }

// Clamping keeps a bright channel from wrapping round: 250 + 30 becomes 255, not 24. Alpha is
// passed through.
Rgba shade(Rgba c, int by) { return Rgba{clampByte(c.r + by), clampByte(c.g + by), clampByte(c.b + by), c.a}; }

// Left and top must not be negative, as the casts would turn them into huge coordinates. A width
// or height of 0 draws nothing.
void fillRect(RgbaImage& image, int left, int top, int width, int height, Rgba colour) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            image.set(static_cast<unsigned>(x), static_cast<unsigned>(y), colour);
        }
    }
}

void outlineRect(RgbaImage& image, int left, int top, int width, int height, Rgba colour) {
    fillRect(image, left, top, width, 1, colour);
    fillRect(image, left, top + height - 1, width, 1, colour);
    fillRect(image, left, top, 1, height, colour);
    fillRect(image, left + width - 1, top, 1, height, colour);
}

// A disc with a soft one-pixel rim, so its edge is partly clear.
void disc(RgbaImage& image, int cellLeft, int cellTop, float cx, float cy, float radius, Rgba colour) {
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5F - cx, static_cast<float>(y) + 0.5F - cy);
            // Distance is measured to the pixel's centre. With radius 9, a pixel 8.5 away has
            // cover 1 and is opaque, one 9.25 away has cover 0.25 and alpha 63, and from 9.5 on
            // nothing is written.
            const float cover = radius + 0.5F - d;
            if (cover <= 0.0F) {
                continue;
            }
            // The upper part is lit: with cy 14 and radius 9, rows above 11 are 30 brighter.
            Rgba c = shade(colour, y < cy - radius / 3 ? 30 : 0);
            c.a = cover >= 1.0F ? 255 : clampByte(static_cast<int>(cover * 255.0F));
            image.set(static_cast<unsigned>(cellLeft + x), static_cast<unsigned>(cellTop + y), c);
        }
    }
}

// A terrain block: a 64 x 32 diamond on top and two darker sides below it.
void block(RgbaImage& image, int cellLeft, int cellTop, Rgba top) {
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int dx = std::abs(2 * x - 63);
            const int half = y <= 15 ? 2 * y + 1 : 63 - 2 * (y - 16);
            Rgba c;
            if (y < 32 && dx <= 2 * half) {
                // Patches 4 columns wide and 2 rows high alternate between the colour and a
                // slightly darker one.
                c = ((x / 4 + y / 2) % 2 == 0) ? top : shade(top, -12);
            } else if (y >= 16 && dx <= 63 && y - 16 <= 15 + (63 - dx) / 4 + 16) {
                c = shade(top, x < 32 ? -60 : -90);
            } else {
                continue;
            }
            image.set(static_cast<unsigned>(cellLeft + x), static_cast<unsigned>(cellTop + y), c);
        }
    }
}

void diamondOutline(RgbaImage& image, int cellLeft, int cellTop, Rgba colour) {
    for (int y = 0; y < 32; ++y) {
        const int half = y <= 15 ? 2 * y + 1 : 63 - 2 * y;
        // Each side gets two pixels a row because the edge moves two columns a row: row 14 marks
        // columns 3 and 4, row 15 columns 1 and 2, so the line has no gaps.
        for (int x : {32 - half, 31 + half, 33 - half, 30 + half}) {
            if (x >= 0 && x < 64) {
                image.set(static_cast<unsigned>(cellLeft + x), static_cast<unsigned>(cellTop + y), colour);
            }
        }
    }
}

std::string newFolder(const char* kind) {
    // The process id keeps test programs that run side by side out of each other's folders. A
    // second call with the same kind in one process gives the same path.
    const std::string folder = ::testing::TempDir() + "veltrisa-" + kind + "-sheets-" + std::to_string(getpid());
    mkdir(folder.c_str(), 0755);
    return folder;
}

void writeOthers(const std::string& folder) {
    writePng(noisySheet(143, 143, 3), folder + "/maps.png");
    writePng(noisySheet(GamePictureWidth, GamePictureHeight, 4), folder + "/veltrisa.png");
}

}  // namespace

RgbaImage noisySheet(unsigned width, unsigned height, unsigned salt) {
    RgbaImage image;
    image = RgbaImage(width, height, Rgba{0, 0, 0, 255});
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps by definition, so large coordinates cannot overflow into
            // undefined behaviour.
            const unsigned mix = x * 7919U + y * 104729U + salt * 31U;
            const unsigned kind = (x / 3 + y / 2 + salt) % 5;
            // One kind in five is clear, one partly clear and three opaque. The partly clear alpha
            // stays within 1 to 254: at (0, 0) with salt 1, mix is 31 and alpha 32. Clear pixels
            // keep their colour values.
            const std::uint8_t alpha = kind == 0 ? 0 : kind == 1 ? static_cast<std::uint8_t>(mix % 254 + 1) : 255;
            image.set(x, y,
                      Rgba{static_cast<std::uint8_t>(mix), static_cast<std::uint8_t>(mix >> 8),
                           static_cast<std::uint8_t>(x * 3 + y * 5 + salt), alpha});
        }
    }
    return image;
}

RgbaImage legibleGuiSheet() {
    const Rgba parchment{226, 204, 158, 255};
    const Rgba ink{92, 66, 32, 255};
    RgbaImage gui;
    gui = RgbaImage(256, 332, Rgba{0, 0, 0, 0});
    fillRect(gui, 0, 0, 256, 320, parchment);
    for (int i = 0; i < 3; ++i) {
        // Each ring lies one pixel further in and is 20 lighter; the last starts at (2, 2) and
        // measures 252 x 316.
        outlineRect(gui, i, i, 256 - 2 * i, 320 - 2 * i, shade(ink, 20 * i));
    }
    // The title strip the life line is written in, from (21, 13).
    fillRect(gui, 14, 8, 228, 42, shade(parchment, -14));
    // The portrait frame around (93, 62), 64 x 64.
    outlineRect(gui, 89, 58, 72, 72, ink);
    // Starts one pixel inside the 72 x 72 outline, so the frame survives the fill.
    fillRect(gui, 90, 59, 70, 70, shade(parchment, 12));
    // Grooves the ten bars sit in.
    for (int row = 0; row < 5; ++row) {
        for (int column : {100, 225}) {
            // Leaves a margin of two pixels round a 17 x 12 bar, hence 21 x 16.
            outlineRect(gui, column - 2, 151 + 24 * row - 2, 21, 16, shade(parchment, -40));
            // A stroke where a label would be.
            fillRect(gui, column - 80, 151 + 24 * row + 4, 60, 4, shade(parchment, -24));
        }
    }
    // The five buttons.
    for (const SheetCell& button : InfoPanel::buttonAreas) {
        // Button areas are relative to the panel sprite, so its corner is added to get a place on
        // the sheet.
        const int left = InfoPanel::panelSprite.left + button.left;
        const int top = InfoPanel::panelSprite.top + button.top;
        fillRect(gui, left, top, button.width, button.height, shade(ink, 40));
        outlineRect(gui, left, top, button.width, button.height, ink);
    }
    // The bar: a dark back, columns 0..16, and a green fill, columns 16..32.
    fillRect(gui, 0, 320, 17, 12, Rgba{70, 56, 40});
    for (int x = 16; x < 33; ++x) {
        // Drawn after the back, so the shared column 16 turns green in these ten rows. Green
        // climbs from 150 at column 16 to 214 at column 32.
        fillRect(gui, x, 321, 1, 10, Rgba{60, static_cast<std::uint8_t>(150 + 4 * (x - 16)), 70, 255});
    }
    return gui;
}

RgbaImage legibleTileSheet() {
    RgbaImage tiles;
    // Starts fully clear, so whatever the shapes leave out of their 64-pixel cells stays
    // see-through.
    tiles = RgbaImage(256, 256, Rgba{0, 0, 0, 0});
    block(tiles, 0, 0, Rgba{60, 110, 190});  // terrain 1: sea
    block(tiles, 64, 0, Rgba{60, 140, 70});  // terrain 2: forest
    diamondOutline(tiles, 128, 0, Rgba{255, 255, 255, 220});
    diamondOutline(tiles, 192, 0, Rgba{255, 200, 40, 200});
    block(tiles, 0, 64, Rgba{130, 120, 110});              // terrain 4: rock
    block(tiles, 64, 64, Rgba{90, 95, 110});               // terrain 5: slate
    block(tiles, 128, 64, Rgba{220, 200, 130});            // terrain 6: sand
    disc(tiles, 0, 128, 32, 14, 9, Rgba{230, 180, 30});    // Hornet
    disc(tiles, 64, 128, 32, 14, 9, Rgba{200, 120, 220});  // Jellyfish
    disc(tiles, 0, 192, 32, 14, 9, Rgba{60, 160, 90});     // Turtle
    disc(tiles, 64, 192, 32, 14, 9, Rgba{240, 150, 90});   // Kitten
    // Centres are relative to the cell, so this small disc sits at (160, 132) on the sheet, near
    // the top of its cell.
    disc(tiles, 128, 128, 32, 4, 4, Rgba{250, 220, 40});   // crown
    disc(tiles, 192, 128, 32, 14, 4, Rgba{40, 40, 40});    // death
    return tiles;
}

std::string writeNoisySheets() {
    const std::string folder = newFolder("noisy");
    // Sizes match the legible sheets, so either set fits the same sprite areas. Salts 1 and 2
    // here, with 3 and 4 in writeOthers, give each file its own pattern.
    writePng(noisySheet(256, 332, 1), folder + "/gui.png");
    writePng(noisySheet(256, 256, 2), folder + "/tiles.png");
    writeOthers(folder);
    return folder;
}

std::string writeLegibleSheets() {
    const std::string folder = newFolder("legible");
    writePng(legibleGuiSheet(), folder + "/gui.png");
    writePng(legibleTileSheet(), folder + "/tiles.png");
    writeOthers(folder);
    return folder;
}

}  // namespace veltrisa::testing
