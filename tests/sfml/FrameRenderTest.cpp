// Whole frames of the game painted by the SFML backend, off screen on a
// private X server, must be exactly the pictures the CPU canvas paints from
// the same triangles: the board with every terrain and marker, the title,
// the panel with its bars and portrait, and the status line in both looks.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RenderDisplay.h"
#include "app/game/FrameInput.h"
#include "app/game/FrameLogic.h"
#include "app/game/Game.h"
#include "app/game/NewWorld.h"
#include "platform/WindowSettings.h"
#include "platform/sfml/SfmlOffscreen.h"
#include "support/BoardScenes.h"
#include "support/CpuCanvas.h"
#include "support/StandInSheets.h"
#include "support/TestImages.h"
#include "view/FrameScene.h"
#include "view/SceneRenderer.h"
#include "view/images/GameImages.h"
#include "world/RandomSource.h"

namespace veltrisa {
namespace {

namespace fs = std::filesystem;

constexpr auto FrameWidth = static_cast<unsigned>(GamePictureWidth);
constexpr auto FrameHeight = static_cast<unsigned>(GamePictureHeight);

// The CPU canvas rounds each blended product to 8 bits exactly as Mesa's
// blender does, and Mesa matches it to the last bit (the test prints the
// largest channel difference); another GL may round a translucent pixel
// the other way, so one step per channel is allowed, nothing more.
constexpr int BlendRounding = 1;

// The sheets to paint with: noise, where a texel taken from the wrong place
// or a sprite one pixel off cannot match and alpha runs through every value,
// and the game's own art.
struct Sheets {
    const char* name;
    std::function<std::string()> folder;
};
const Sheets SheetChoices[] = {
    {"NoisySheets", [] { return testing::writeNoisySheets(); }},
    {"GameArt", [] { return testing::sourceImagePath("").string(); }},
};

// A frame's scene, made by the game's own frame for a world at a fixed seed.
struct SceneCase {
    const char* name;
    std::function<void(FrameScene&, const GameImages&)> make;
};

std::unique_ptr<Game> newGame(const GameImages& images, SeededRandom& random) {
    auto game = std::make_unique<Game>();
    const RgbaImage& map = images.mapImage;
    game->world.terrain.mapCopy =
        MapPixels(static_cast<int>(map.width), static_cast<int>(map.height), map.pixels.data());
    startNewWorld(game->world, random);
    return game;
}

void runGameFrames(Game& game, SeededRandom& random, FrameScene& scene, int frames) {
    const FrameInput noInput;
    for (int frame = 0; frame < frames; ++frame) {
        runGameFrame(game, noInput, random, 0.0F, scene);
    }
}

const SceneCase Scenes[] = {
    {"EveryTerrainAndMarker",
     [](FrameScene& scene, const GameImages&) {
         auto world = testing::restingWorld();
         const std::int32_t codes[] = {1, 2, 4, 5, 6, 3};
         for (int x = 0; x < BoardSize; ++x) {
             for (int y = 0; y < BoardSize; ++y) {
                 world->terrain.terrainGrid[x][y] = codes[(3 * x + y) % 6];
             }
         }
         int slot = 0;
         for (int i = 0; i < 24; ++i) {
             testing::placeCreature(*world, slot++, i % SpeciesCount, (i * 5) % BoardSize, (i * 7 + i / 12) % BoardSize,
                                    4);
         }
         testing::placeCreature(*world, slot++, Turtle, 3, 4, -3);            // dead, on the cursor
         testing::placeCreature(*world, slot++, Kitten, 8, 6, 9, true);       // crowned, amid the range
         testing::placeCreature(*world, slot++, Hornet, 9, 7, 0, true);       // crowned and dead
         testing::placeCreature(*world, slot++, Jellyfish, 11, 0, -1, true);  // the top corner
         world->terrain.cursorX = 3;
         world->terrain.cursorY = 4;
         const BoardOverlay overlay{true, true, 8, 6};
         drawBoard(*world, overlay, 0.0F, scene.board);
     }},
    {"TitleOverARisingWorld",
     [](FrameScene& scene, const GameImages& images) {
         SeededRandom random(7);
         auto game = newGame(images, random);
         runGameFrames(*game, random, scene, 20);
     }},
    {"CrownPromptOverTheBoard",
     [](FrameScene& scene, const GameImages& images) {
         SeededRandom random(11);
         auto game = newGame(images, random);
         game->state = StateCrown;
         runGameFrames(*game, random, scene, 90);
     }},
    {"SelectedCreatureWithPanelAndLifeLine",
     [](FrameScene& scene, const GameImages& images) {
         SeededRandom random(2024);
         auto game = newGame(images, random);
         game->state = StateBrowse;
         runGameFrames(*game, random, scene, 90);
         const CreatureRoster& roster = game->world.roster;
         int slot = 0;
         while (!roster.slots[slot].isAlive()) {
             ++slot;
         }
         // Selected as a click on it would.
         game->selectedCopy = roster.slots[slot];
         game->world.terrain.cursorX = game->selectedCopy.x;
         game->world.terrain.cursorY = game->selectedCopy.y;
         game->state = StateSelected;
         runGameFrames(*game, random, scene, 1);
         ASSERT_EQ(scene.panel.size(), 21U);
         ASSERT_EQ(scene.portrait.size(), 1U);
         ASSERT_GT(scene.statusLine.size(), 10U);
     }},
    {"EveryBarLengthAndNoPortraitForAnEmptyRecord",
     [](FrameScene& scene, const GameImages&) {
         Creature shown;
         shown.species = -1;
         const std::int32_t traits[] = {0, 1, 2, 3, 3, 2, 1, 0, 1, 2};
         std::copy(std::begin(traits), std::end(traits), shown.traits);
         InfoPanel::draw(true, shown, scene.panel, scene.portrait);
         StatusText line;
         setStatusText(line, "Select a mate of the same species.");
         showPromptLook(line);
         layoutStatusLine(line, scene.statusLine);
         scene.statusColour = line.colour;
     }},
};

struct FrameCase {
    const Sheets* sheets;
    const SceneCase* scene;
};

std::vector<FrameCase> allFrames() {
    std::vector<FrameCase> cases;
    for (const Sheets& sheets : SheetChoices) {
        for (const SceneCase& scene : Scenes) {
            cases.push_back(FrameCase{&sheets, &scene});
        }
    }
    return cases;
}

std::string frameName(const ::testing::TestParamInfo<FrameCase>& info) {
    return std::string(info.param.sheets->name) + "_" + info.param.scene->name;
}

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.sheets->name << ' ' << c.scene->name; }

class FrameRender : public ::testing::TestWithParam<FrameCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing::renderDisplayReady()) << testing::renderDisplayError();
        std::ostringstream messages;
        loadGameImages(images_, fs::path(GetParam().sheets->folder()), messages);
        ASSERT_EQ(messages.str(), "");
        GetParam().scene->make(scene_, images_);
    }

    // The scene painted by the SFML backend.
    RgbaImage paintedBySfml(const FrameScene& scene) {
        sfml::OffscreenCanvas offscreen(FrameWidth, FrameHeight);
        EXPECT_TRUE(offscreen.ready());
        const SceneTextures textures = addSceneTextures(offscreen.canvas(), images_);
        auto renderer = std::make_unique<SceneRenderer>();
        renderer->draw(offscreen.canvas(), textures, scene);
        return offscreen.picture();
    }

    // The same scene painted on the CPU.
    RgbaImage paintedOnCpu(const FrameScene& scene) {
        testing::CpuCanvas canvas(FrameWidth, FrameHeight);
        const SceneTextures textures = addSceneTextures(canvas, images_);
        auto renderer = std::make_unique<SceneRenderer>();
        renderer->draw(canvas, textures, scene);
        EXPECT_EQ(canvas.unsupported(), "");
        return canvas.picture();
    }

    void keepForInspection(const RgbaImage& actual, const RgbaImage& expected) {
        const std::string stem = "frame-render-" + frameName({GetParam(), 0});
        testing::savePng(actual, stem + "-sfml.png");
        testing::savePng(expected, stem + "-cpu.png");
    }

    GameImages images_;
    FrameScene scene_;
};

TEST_P(FrameRender, TheBackendPaintsExactlyWhatTheCpuCanvasPaints) {
    const RgbaImage actual = paintedBySfml(scene_);
    const RgbaImage expected = paintedOnCpu(scene_);
    const testing::ImageDifference difference = testing::compareImages(actual, expected, BlendRounding);
    if (difference.mismatchedPixels != 0) {
        keepForInspection(actual, expected);
    }
    EXPECT_EQ(difference.mismatchedPixels, 0) << difference.describe();
    std::cout << "against the CPU canvas: " << difference.describe() << "\n";
}

// Moves every draw of the list by (dx, dy).
template <typename List>
void shiftDraws(List& draws, float dx, float dy) {
    List moved;
    for (const SpriteDraw& d : draws) moved.push(d.cell, d.x + dx, d.y + dy);
    draws = moved;
}

// The comparison can tell: a frame one pixel off differs widely. The title
// would cover everything a shift moves, so the frame is taken without it.
TEST_P(FrameRender, AFrameOnePixelOffDoesNotPass) {
    FrameScene untitled = scene_;
    untitled.titleShown = false;
    const RgbaImage actual = paintedBySfml(untitled);
    for (const auto& [shiftX, shiftY] : {std::pair{1.0F, 0.0F}, std::pair{0.0F, 1.0F}, std::pair{-1.0F, 0.0F}}) {
        FrameScene shifted = untitled;
        shiftDraws(shifted.board, shiftX, shiftY);
        shiftDraws(shifted.panel, shiftX, shiftY);
        shiftDraws(shifted.statusLine, shiftX, shiftY);
        const testing::ImageDifference difference =
            testing::compareImages(actual, paintedOnCpu(shifted), BlendRounding);
        EXPECT_GT(difference.mismatchedPixels, 100)
            << "shifted by (" << shiftX << ", " << shiftY << "): " << difference.describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameRender, ::testing::ValuesIn(allFrames()), frameName);

}  // namespace
}  // namespace veltrisa
