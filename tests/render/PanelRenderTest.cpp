// The information panel and the status line as the game paints them: drawn
// through the game's own SFML layer into an off-screen 800 x 480 texture on
// a private X server, then compared with pictures composed here on the CPU.

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "PanelStandInSheets.h"
#include "ReferenceCompositor.h"
#include "RenderDisplay.h"
#include "app/game/FrameInput.h"
#include "app/game/FrameLogic.h"
#include "app/game/Game.h"
#include "app/game/NewWorld.h"
#include "view/SceneRenderer.h"
#include "view/GameImages.h"
#include "view/StatusText.h"
#include "view/sfml/SfmlPort.h"
#include "world/RandomSource.h"

namespace veltrisa {
namespace {

constexpr unsigned FrameWidth = 800;
constexpr unsigned FrameHeight = 480;
// A line starts at its x plus its first letter's side bearing, which at 30
// pixels is at most 3 pixels either way (J reaches left of it, K starts right).
constexpr int SideBearingAllowance = 4;

// ---- Sheets -------------------------------------------------------------

const std::string GameArt = std::string(VELTRISA_SOURCE_DIR) + "/images";

bool hasGameArt() {
    return access((GameArt + "/gui.png").c_str(), R_OK) == 0 && access((GameArt + "/tiles.png").c_str(), R_OK) == 0;
}

// The folders of sheets to paint with: noisy stand-ins always, the game's
// own art once it is in the repository.
std::vector<std::string> sheetFolders() {
    std::vector<std::string> folders{testing::writeNoisySheets()};
    if (hasGameArt()) {
        folders.push_back(GameArt);
    }
    return folders;
}

// ---- The picture the panel must give, composed on the CPU -----------------

// Draws a cell of a sheet with its top-left corner at (x, y), blended as
// the GPU blends it.
void drawCell(sf::Image& picture, const sf::Image& sheet, int left, int top, int width, int height, int x, int y) {
    const SpriteDraw draw{SheetCell{left, top, width, height}, static_cast<float>(x), static_cast<float>(y)};
    testing::composeReference(picture, sheet, &draw, &draw + 1);
}

struct BarPlace {
    int trait;
    int x;
    int y;
};
// Left column top to bottom, then the right column.
const BarPlace Bars[10] = {
    {5, 372, 251}, {6, 372, 275}, {7, 372, 299}, {8, 372, 323}, {4, 372, 347},
    {0, 497, 251}, {2, 497, 275}, {1, 497, 299}, {3, 497, 323}, {9, 497, 347},
};

sf::Image expectedPanel(const sf::Image& gui, const sf::Image& tiles, const Creature& shown) {
    sf::Image picture;
    veltrisa::sfml::makeImage(picture, FrameWidth, FrameHeight, sf::Color::Black);
    drawCell(picture, gui, 0, 0, 256, 320, 272, 100);
    for (const BarPlace& bar : Bars) {
        drawCell(picture, gui, 0, 320, 17, 12, bar.x, bar.y);
        drawCell(picture, gui, 16, 320, 4 * shown.traits[bar.trait] + 5, 12, bar.x, bar.y);
    }
    if (shown.species >= 0 && shown.species <= 3) {
        drawCell(picture, tiles, (shown.species % 2) * 64, (shown.species / 2 + 2) * 64, 64, 64, 365, 162);
    }
    return picture;
}

// ---- Painting through the game's own layer ------------------------------

class PanelRender : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing::renderDisplayReady()) << testing::renderDisplayError();
        target_ = std::make_unique<sf::RenderTexture>();
        ASSERT_TRUE(sfml::makeRenderTexture(*target_, FrameWidth, FrameHeight));
        renderer_ = std::make_unique<SceneRenderer>();
        images_ = std::make_unique<GameImages>();
    }
    void TearDown() override {
        // The X server outlives every OpenGL resource.
        renderer_.reset();
        images_.reset();
        target_.reset();
    }

    sf::Image paint(const FrameScene& scene, const StatusText& status) {
        renderer_->draw(*target_, *images_, scene, status);
        target_->display();
        return target_->getTexture().copyToImage();
    }

    // The pixels a status line adds to a frame: its ink, as a bounding box.
    struct Ink {
        int left = FrameWidth;
        int top = FrameHeight;
        int right = -1;
        int bottom = -1;
        sf::Color strongest = sf::Color::Black;
        bool found() const { return right >= 0; }
    };
    Ink inkOf(const FrameScene& scene, const StatusText& status) {
        StatusText blank = status;
        setStatusText(blank, "");
        const sf::Image without = paint(scene, blank);
        const sf::Image with = paint(scene, status);
        Ink ink;
        int strongestSum = -1;
        for (unsigned y = 0; y < FrameHeight; ++y) {
            for (unsigned x = 0; x < FrameWidth; ++x) {
                const sf::Color p = veltrisa::sfml::pixelAt(with, x, y);
                if (p == veltrisa::sfml::pixelAt(without, x, y)) {
                    continue;
                }
                ink.left = std::min(ink.left, static_cast<int>(x));
                ink.top = std::min(ink.top, static_cast<int>(y));
                ink.right = std::max(ink.right, static_cast<int>(x));
                ink.bottom = std::max(ink.bottom, static_cast<int>(y));
                if (p.r + p.g + p.b > strongestSum) {
                    strongestSum = p.r + p.g + p.b;
                    ink.strongest = p;
                }
            }
        }
        return ink;
    }

    std::unique_ptr<sf::RenderTexture> target_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<GameImages> images_;
};

Creature creature(std::int32_t species, std::initializer_list<std::int32_t> traits) {
    Creature c;
    c.species = species;
    c.life = 9;
    int i = 0;
    for (std::int32_t t : traits) {
        c.traits[i++] = t;
    }
    return c;
}

// Counts the pixels that differ and names the first, for a readable failure.
::testing::AssertionResult samePixels(const sf::Image& actual, const sf::Image& expected) {
    int differing = 0;
    std::string first;
    for (unsigned y = 0; y < FrameHeight; ++y) {
        for (unsigned x = 0; x < FrameWidth; ++x) {
            const sf::Color a = veltrisa::sfml::pixelAt(actual, x, y);
            const sf::Color e = veltrisa::sfml::pixelAt(expected, x, y);
            if (a != e && differing++ == 0) {
                char text[160];
                std::snprintf(text, sizeof text, "first at (%u, %u): drawn (%d, %d, %d, %d), expected (%d, %d, %d, %d)",
                              x, y, a.r, a.g, a.b, a.a, e.r, e.g, e.b, e.a);
                first = text;
            }
        }
    }
    if (differing == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << differing << " pixels differ, " << first;
}

TEST_F(PanelRender, PanelBarsAndPortraitAreTheSheetsPixelForPixel) {
    struct Case {
        const char* what;
        Creature shown;
    };
    const Case cases[] = {
        {"a Jellyfish with every bar length", creature(1, {0, 1, 2, 3, 3, 2, 1, 0, 1, 2})},
        {"a Kitten with full bars", creature(3, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3})},
        {"an empty record: panel and bars, no portrait", creature(-1, {2, 0, 1, 3, 0, 2, 3, 1, 0, 1})},
        {"a species past the four: no portrait", creature(4, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
    };
    for (const std::string& folder : sheetFolders()) {
        SCOPED_TRACE("sheets from " + folder);
        loadGameImages(*images_, folder);
        sf::Image gui;
        sf::Image tiles;
        ASSERT_TRUE(gui.loadFromFile(folder + "/gui.png"));
        ASSERT_TRUE(tiles.loadFromFile(folder + "/tiles.png"));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            FrameScene scene;
            InfoPanel::draw(true, c.shown, scene.panel, scene.portrait);
            EXPECT_TRUE(samePixels(paint(scene, StatusText{}), expectedPanel(gui, tiles, c.shown)));
        }
    }
}

TEST_F(PanelRender, LifeLineInkStartsAtTheTopLeftOfItsPlace) {
    for (const std::string& folder : sheetFolders()) {
        SCOPED_TRACE("sheets from " + folder);
        loadGameImages(*images_, folder);
        FrameScene scene;
        InfoPanel::draw(true, creature(3, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), scene.panel, scene.portrait);
        StatusText line;
        char lifeLine[StatusTextCapacity];
        formatLifeLine(lifeLine, 3, 12);
        setStatusText(line, lifeLine);
        showLifeLineLook(line);

        const Ink ink = inkOf(scene, line);
        ASSERT_TRUE(ink.found());
        std::cout << "Kitten - Life:12 ink starts at (" << ink.left << ", " << ink.top << "), ends at (" << ink.right
                  << ", " << ink.bottom << ")\n";
        // The tall letters touch the line's top; the K starts after its own
        // side bearing, a few pixels at most.
        EXPECT_EQ(ink.top, 113);
        EXPECT_NEAR(ink.left, 293, SideBearingAllowance);
    }
}

TEST_F(PanelRender, LinesShareOneBaselineWhateverTheirLettersAndShowTheirColour) {
    struct Case {
        const char* text;
        bool prompt;
        bool tallLetters;
    };
    // None of these has a letter that reaches below the baseline, so the
    // ink's bottom row is the baseline.
    const Case cases[] = {
        {"Kitten - Life:12", false, true},
        {"Turtle - Life:3", false, true},
        {"Select a tile to move to.", true, true},
        {"xvz", true, false},
        {"mn", false, false},
    };
    const FrameScene empty;
    int baseline = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        StatusText line;
        setStatusText(line, c.text);
        if (c.prompt) {
            showPromptLook(line);
        } else {
            showLifeLineLook(line);
        }
        const Ink ink = inkOf(empty, line);
        ASSERT_TRUE(ink.found());
        const int base = ink.bottom - line.y;
        if (baseline < 0) {
            baseline = base;
        }
        EXPECT_EQ(base, baseline);
        if (c.tallLetters) {
            EXPECT_EQ(ink.top, line.y);
        } else {
            EXPECT_GT(ink.top, line.y + 3);
        }
        // Somewhere a glyph covers a whole pixel: there the colour is exact.
        const sf::Color colour = c.prompt ? sf::Color(255, 255, 255) : sf::Color(59, 44, 17);
        EXPECT_EQ(ink.strongest, colour);
    }
}

TEST_F(PanelRender, ChangedLineIsRedrawnAndTheSameLineDrawsTheSame) {
    const FrameScene empty;
    StatusText line;
    showLifeLineLook(line);
    setStatusText(line, "Hornet - Life:12");
    const sf::Image first = paint(empty, line);
    setStatusText(line, "Hornet - Life:13");
    const sf::Image changed = paint(empty, line);
    EXPECT_FALSE(samePixels(changed, first));

    auto fresh = std::make_unique<SceneRenderer>();
    fresh->draw(*target_, *images_, empty, line);
    target_->display();
    EXPECT_TRUE(samePixels(changed, target_->getTexture().copyToImage()));

    setStatusText(line, "Hornet - Life:12");
    EXPECT_TRUE(samePixels(paint(empty, line), first));
}

// A whole frame of the game with a creature selected, saved for looking at
// as panel-over-board.png in the test's working folder.
TEST_F(PanelRender, SelectedCreatureFrameShowsPanelAndLifeLine) {
    loadGameImages(*images_, hasGameArt() ? GameArt : testing::writeLegibleSheets());

    auto game = std::make_unique<Game>();
    const sf::Image& map = images_->mapImage;
    game->world.terrain.mapCopy =
        MapPixels(static_cast<int>(map.getSize().x), static_cast<int>(map.getSize().y), map.getPixelsPtr());
    SeededRandom random(2024);
    startNewWorld(game->world, random);
    game->state = StateBrowse;
    auto scene = std::make_unique<FrameScene>();
    const FrameInput noInput;
    for (int frame = 0; frame < 90; ++frame) {  // the board rises into place
        runFrame(*game, noInput, random, 0.0F, *scene);
    }

    // Select the first living creature as a click on it would.
    const CreatureRoster& roster = game->world.roster;
    int slot = 0;
    while (!roster.slots[slot].isAlive()) {
        ++slot;
    }
    game->selectedCopy = roster.slots[slot];
    game->world.terrain.cursorX = game->selectedCopy.x;
    game->world.terrain.cursorY = game->selectedCopy.y;
    game->state = StateSelected;
    runFrame(*game, noInput, random, 0.0F, *scene);

    ASSERT_EQ(scene->panel.size(), 21U);
    ASSERT_EQ(scene->portrait.size(), 1U);
    const sf::Image frame = paint(*scene, game->statusText);
    EXPECT_TRUE(frame.saveToFile("panel-over-board.png"));

    const Ink ink = inkOf(*scene, game->statusText);
    ASSERT_TRUE(ink.found());
    EXPECT_EQ(ink.top, 113);
    EXPECT_NEAR(ink.left, 293, SideBearingAllowance);
}

}  // namespace
}  // namespace veltrisa
