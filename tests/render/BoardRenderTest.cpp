#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "PanelStandInSheets.h"
#include "ReferenceCompositor.h"
#include "RenderDisplay.h"
#include "view/BoardDraws.h"
#include "view/BoardScenes.h"
#include "view/SpriteBatch.h"
#include "view/SpriteSheets.h"
#include "view/sfml/SfmlPort.h"

namespace veltrisa {
namespace {

using testing::compareImages;
using testing::composeReference;
using testing::ImageDifference;

constexpr unsigned WindowWidth = 800;
constexpr unsigned WindowHeight = 480;

// The reference rounds each blended product to 8 bits exactly as Mesa's
// blender does, and Mesa matches it to the last bit (the test prints the
// largest channel difference); another GL may round a translucent pixel
// the other way, so one step per channel is allowed, nothing more.
constexpr int BlendRounding = 1;

// The draws of a resting board with every terrain code (3, which has no
// sprite, too), all four species, the cursor on (3, 4), the range around
// (8, 6), a dead creature, a crowned one and a crowned dead one.
BoardDrawList sceneDraws() {
    auto owned = testing::restingWorld();
    World& world = *owned;
    BoardOverlay overlay;
    const std::int32_t codes[] = {1, 2, 4, 5, 6, 3};
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            world.terrain.terrainGrid[x][y] = codes[(3 * x + y) % 6];
        }
    }
    int slot = 0;
    for (int i = 0; i < 24; ++i) {
        const int x = (i * 5) % BoardSize;
        const int y = (i * 7 + i / 12) % BoardSize;
        testing::placeCreature(world, slot++, i % SpeciesCount, x, y, 4);
    }
    testing::placeCreature(world, slot++, Turtle, 3, 4, -3);            // dead, on the cursor
    testing::placeCreature(world, slot++, Kitten, 8, 6, 9, true);       // crowned, amid the range
    testing::placeCreature(world, slot++, Hornet, 9, 7, 0, true);       // crowned and dead
    testing::placeCreature(world, slot++, Jellyfish, 11, 0, -1, true);  // the top corner
    world.terrain.cursorX = 3;
    world.terrain.cursorY = 4;
    overlay.cursorShown = true;
    overlay.rangeShown = true;
    overlay.rangeCentreX = 8;
    overlay.rangeCentreY = 6;
    BoardDrawList draws;
    drawBoard(world, overlay, 0.0F, draws);
    return draws;
}

std::filesystem::path artSheetPath() { return std::filesystem::path(VELTRISA_SOURCE_DIR) / "images" / "tiles.png"; }

enum class Sheet { Noisy, Art };

std::string sheetName(const ::testing::TestParamInfo<Sheet>& info) {
    return info.param == Sheet::Noisy ? "NoisySheet" : "ArtSheet";
}

void PrintTo(Sheet sheet, std::ostream* out) { *out << sheetName({sheet, 0}); }

class BoardRender : public ::testing::TestWithParam<Sheet> {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing::renderDisplayReady()) << testing::renderDisplayError();
        if (GetParam() == Sheet::Noisy) {
            sheet_ = testing::noisySheet(256, 256, 2);
        } else {
            if (!std::filesystem::exists(artSheetPath())) {
                GTEST_SKIP() << artSheetPath() << " is not there yet";
            }
            ASSERT_TRUE(sheet_.loadFromFile(artSheetPath().string()));
        }
        ASSERT_EQ(sheet_.getSize(), sf::Vector2u(256, 256));
    }

    // The board drawn through the game's sprite batch into an off-screen
    // 800 by 480 picture, cleared to opaque black like every frame.
    sf::Image renderBoard(const BoardDrawList& draws) {
        sf::Texture texture;
        EXPECT_TRUE(texture.loadFromImage(sheet_));
        texture.setSmooth(false);
        sf::RenderTexture target;
        EXPECT_TRUE(veltrisa::sfml::makeRenderTexture(target, WindowWidth, WindowHeight));
        target.clear(sf::Color::Black);
        auto batch = std::make_unique<SpriteBatch>();
        batch->draw(target, texture, draws);
        target.display();
        return target.getTexture().copyToImage();
    }

    sf::Image reference(const BoardDrawList& draws, float shiftX = 0.0F, float shiftY = 0.0F) {
        sf::Image picture;
        veltrisa::sfml::makeImage(picture, WindowWidth, WindowHeight, sf::Color::Black);
        EXPECT_TRUE(composeReference(picture, sheet_, draws.begin(), draws.end(), shiftX, shiftY));
        return picture;
    }

    // Keeps both pictures next to the test for a look when they differ.
    void keepForInspection(const sf::Image& actual, const sf::Image& expected) {
        const std::string stem = std::string("board-render-") + sheetName({GetParam(), 0});
        EXPECT_TRUE(actual.saveToFile(stem + "-actual.png"));
        EXPECT_TRUE(expected.saveToFile(stem + "-expected.png"));
    }

    sf::Image sheet_;
};

TEST_P(BoardRender, TheBatchShowsExactlyWhatTheDrawListSays) {
    const BoardDrawList draws = sceneDraws();
    // The scene has what it claims: both highlights and both markers.
    ASSERT_EQ(testing::drawsOf(draws, terrainSprites.cursorHighlight).size(), 1U);
    ASSERT_EQ(testing::drawsOf(draws, terrainSprites.rangeHighlight).size(), 9U);
    ASSERT_EQ(testing::drawsOf(draws, terrainSprites.deathMarker).size(), 3U);
    ASSERT_EQ(testing::drawsOf(draws, terrainSprites.crownMarker).size(), 3U);

    const sf::Image actual = renderBoard(draws);
    const sf::Image expected = reference(draws);
    const ImageDifference difference = compareImages(actual, expected, BlendRounding);
    if (difference.mismatchedPixels != 0) {
        keepForInspection(actual, expected);
    }
    EXPECT_EQ(difference.mismatchedPixels, 0) << difference.describe();
    std::cout << "against the reference: " << difference.describe() << "\n";
}

TEST_P(BoardRender, APictureOnePixelOffDoesNotPass) {
    const BoardDrawList draws = sceneDraws();

    const sf::Image actual = renderBoard(draws);
    for (const auto& [shiftX, shiftY] : {std::pair{1.0F, 0.0F}, std::pair{0.0F, 1.0F}, std::pair{-1.0F, 0.0F}}) {
        const ImageDifference difference = compareImages(actual, reference(draws, shiftX, shiftY), BlendRounding);
        EXPECT_GT(difference.mismatchedPixels, 1000)
            << "shifted by (" << shiftX << ", " << shiftY << "): " << difference.describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, BoardRender, ::testing::Values(Sheet::Noisy, Sheet::Art), sheetName);

}  // namespace
}  // namespace veltrisa
