#pragma once

// Games in the states the frame benchmarks measure, reached through
// runGameFrame with the presses a player would make.

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/game/FrameInput.h"
#include "app/game/FrameLogic.h"
#include "app/game/Game.h"
#include "app/game/NewWorld.h"
#include "platform/WindowSettings.h"
#include "view/BoardProjection.h"
#include "view/images/GameImages.h"
#include "world/RandomSource.h"

namespace veltrisa::bench {

struct BenchGame {
    std::unique_ptr<Game> game = std::make_unique<Game>();
    std::unique_ptr<FrameScene> scene = std::make_unique<FrameScene>();
    SeededRandom random{20240611};
    float seconds = 0.0F;

    void frame(const FrameInput& input) {
        seconds += 1.0F / 60.0F;
        runGameFrame(*game, input, random, seconds, *scene);
    }
};

// A window point that picks tile (x, y).
inline FrameInput pressOn(int x, int y, bool down) {
    TerrainLayer probe;
    for (int py = 0; py < GamePictureHeight; py += 4) {
        for (int px = 0; px < GamePictureWidth; px += 4) {
            if (pickTile(probe, px, py) && probe.cursorX == x && probe.cursorY == y) {
                FrameInput input;
                input.leftButtonDown = down;
                input.mouseX = px;
                input.mouseY = py;
                return input;
            }
        }
    }
    return FrameInput{};
}

// The world read from the game's own map when it is there.
inline void loadMap(Game& game) {
    RgbaImage map;
    std::ostringstream ignored;
    if (loadImageFile(map, std::filesystem::path(VELTRISA_SOURCE_DIR) / "images" / "maps.png", ignored)) {
        game.world.terrain.mapCopy =
            MapPixels(static_cast<int>(map.width), static_cast<int>(map.height), map.pixels.data());
    }
}

// Past the title, a creature crowned, then the creature in slot 0 selected:
// the panel is open, the board has risen and the button is up.
inline void selectFirstCreature(BenchGame& play) {
    Game& game = *play.game;
    const FrameInput up;
    play.frame(pressOn(0, 0, true));  // the title press makes a new world
    play.frame(up);
    const Creature& first = game.world.roster.slots[0];
    play.frame(pressOn(first.x, first.y, true));  // crowned
    play.frame(up);
    play.frame(pressOn(first.x, first.y, true));  // selected
    for (int i = 0; i < 120; ++i) {
        play.frame(up);
    }
}

// The most the board ever draws: all 100 slots taken, every creature
// crowned and every third one dead, the first one selected.
inline void fillEveryTile(BenchGame& play) {
    Game& game = *play.game;
    CreatureRoster& roster = game.world.roster;
    int slot = 0;
    for (int x = 0; x < BoardSize && !rosterIsFull(roster); ++x) {
        for (int y = 0; y < BoardSize && !rosterIsFull(roster); ++y) {
            if (game.world.creatures.slotGrid[x][y] != NoSlot) {
                continue;
            }
            Creature c = roster.slots[slot % StartingCreatures];
            c.life = slot % 3 == 0 ? 0 : 7;
            addCreatureCopy(roster, c, x, y);
            ++slot;
        }
    }
    for (int i = 0; i < CreatureSlots; ++i) {
        roster.slots[i].crowned = 1;
    }
    rebuildGrids(roster, game.world.creatures);
}

inline void prepare(BenchGame& play, bool fullRoster) {
    loadMap(*play.game);
    startNewWorld(play.game->world, play.random);
    if (fullRoster) {
        selectFirstCreature(play);
        fillEveryTile(play);
        for (int i = 0; i < 10; ++i) {
            play.frame(FrameInput{});
        }
    } else {
        selectFirstCreature(play);
    }
}

}  // namespace veltrisa::bench
