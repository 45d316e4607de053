/*
 * Produces one frame of player input per call, either scattered at random or aimed at what the
 * game's current state can use. nextInput picks wildInput or directedInput, and both work on the
 * same pointer and button fields, so a hold begun in one can be ended or dragged by the other.
 * Tile targets come from a table built once by probing the game's picking. The draws share one
 * engine, so adding, removing or reordering one changes the rest of a seed's game.
 */
#include "RandomPlay.h"

#include <array>
#include <cstdlib>
#include <limits>

#include "app/game/Game.h"
#include "platform/WindowSettings.h"
#include "view/BoardProjection.h"

namespace veltrisa::testing {

namespace {

using Limits = std::numeric_limits<std::int32_t>;

// Where the pointer may be sent by a wild frame besides anywhere at random:
// the window's edges and the ends of the coordinate range.
constexpr std::int32_t EdgeValues[] = {
    Limits::min(),
    Limits::min() + 1,
    -65,
    -64,
    -63,
    -33,
    -32,
    -31,
    -1,
    0,
    1,
    31,
    32,
    63,
    64,
    GamePictureHeight - 1,
    GamePictureHeight,
    GamePictureWidth - 1,
    GamePictureWidth,
    Limits::max() - 1,
    Limits::max(),
};

// Both arrays are indexed [x][y] by board tile. A tile that no probe hits keeps the point (0, 0).
struct TilePoints {
    std::array<std::array<WindowPoint, BoardSize>, BoardSize> points{};
    std::array<std::array<bool, BoardSize>, BoardSize> found{};

    TilePoints() {
        // The first window point (in steps of 4 pixels) that picks each tile,
        // found through the game's own picking.
        TerrainLayer terrain;
        for (int y = 0; y < GamePictureHeight; y += 4) {
            for (int x = 0; x < GamePictureWidth; x += 4) {
                terrain.cursorX = -1;
                if (pickTile(terrain, x, y) && !found[terrain.cursorX][terrain.cursorY]) {
                    found[terrain.cursorX][terrain.cursorY] = true;
                    points[terrain.cursorX][terrain.cursorY] = WindowPoint{x, y};
                }
            }
        }
    }
};

const TilePoints& tilePoints() {
    static const TilePoints table;
    return table;
}

// Tiles that fit a test, gathered without allocating.
struct TileChoice {
    // Room for every tile once; add has no bounds check and relies on directedTarget visiting each
    // tile a single time.
    std::array<WindowPoint, BoardSize * BoardSize> tiles{};
    int count = 0;

    void add(int x, int y) { tiles[count++] = windowPointOf(x, y); }
};

}  // namespace

// x and y must lie in 0 to BoardSize - 1. The first call builds the table.
WindowPoint windowPointOf(int x, int y) { return tilePoints().points[x][y]; }

FrameInput RandomPlayer::nextInput(const Game& game) {
    if (style_ == PlayStyle::Wild || chance(0.03)) {
        return wildInput();
    }
    return directedInput(game);
}

// between includes both ends, so the thresholds work as percentages: 40 stay, 25 land near a tile,
// 15 in or around the window, 8 in a fixed box, 7 on edge values and 5 anywhere.
void RandomPlayer::wildPointer() {
    const int kind = between(0, 99);
    if (kind < 40) {
        return;  // the pointer stays: a hold, or a drag that pauses
    }
    if (kind < 65) {
        const WindowPoint p = windowPointOf(between(0, BoardSize - 1), between(0, BoardSize - 1));
        mouseX_ = p.x + between(-8, 8);
        mouseY_ = p.y + between(-8, 8);
    } else if (kind < 80) {
        mouseX_ = between(-60, 860);
        mouseY_ = between(-60, 540);
    } else if (kind < 88) {
        mouseX_ = between(262, 530);
        mouseY_ = between(360, 430);
    } else if (kind < 95) {
        // The axes are drawn apart, so x can get a value meant for the height, or one axis an
        // extreme while the other is 0.
        mouseX_ = EdgeValues[between(0, std::size(EdgeValues) - 1)];
        mouseY_ = EdgeValues[between(0, std::size(EdgeValues) - 1)];
    } else {
        mouseX_ = std::uniform_int_distribution<std::int32_t>(Limits::min(), Limits::max())(engine_);
        mouseY_ = std::uniform_int_distribution<std::int32_t>(Limits::min(), Limits::max())(engine_);
    }
}

FrameInput RandomPlayer::wildInput() {
    FrameInput input;
    wildPointer();
    if (buttonDown_) {
        buttonDown_ = !chance(0.25);
        input.leftButtonDown = buttonDown_;
    } else if (chance(0.06)) {
        // Pressed and released between two frames: the frame still sees it down.
        input.leftButtonDown = true;
    } else {
        buttonDown_ = chance(0.3);
        input.leftButtonDown = buttonDown_;
    }
    if (chance(0.01)) {
        input.newWorldKeyPresses = 1;
    } else if (chance(0.003)) {
        input.newWorldKeyPresses = between(2, 12);
    }
    input.closeRequested = chance(0.005);
    input.mouseX = mouseX_;
    input.mouseY = mouseY_;
    return input;
}

FrameInput RandomPlayer::directedInput(const Game& game) {
    FrameInput input;
    // Nine times in ten a held button is released without moving, so a usual click takes two
    // frames: down at the target, then up at the same point.
    if (buttonDown_ && !chance(0.1)) {
        buttonDown_ = false;  // let go where the press was
    } else {
        // A fresh press, or a drag of a held button on to the next target.
        const WindowPoint target = directedTarget(game);
        mouseX_ = target.x;
        mouseY_ = target.y;
        buttonDown_ = true;
    }
    input.leftButtonDown = buttonDown_;
    input.mouseX = mouseX_;
    input.mouseY = mouseY_;
    input.newWorldKeyPresses = chance(0.0005) ? 1 : 0;
    return input;
}

WindowPoint RandomPlayer::directedTarget(const Game& game) {
    const World& world = game.world;
    const Creature& selected = game.selectedCopy;
    TileChoice choice;
    const auto randomTile = [this] { return windowPointOf(between(0, BoardSize - 1), between(0, BoardSize - 1)); };
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            const Creature& c = recordAt(world.roster, world.creatures, x, y);
            const bool taken = world.creatures.speciesGrid[x][y] >= 0;
            // The selected tile and its eight neighbours: with (5, 5) selected, (4, 6) is near and
            // (7, 5) is not.
            const bool near = std::abs(selected.x - x) <= 1 && std::abs(selected.y - y) <= 1;
            bool fits = false;
            switch (game.state) {
                case StateBrowse: fits = taken && c.isAlive(); break;
                case StateCrown: fits = taken; break;
                case StateKill: fits = near && taken; break;
                case StateMate: fits = near && world.creatures.speciesGrid[x][y] == selected.species; break;
                case StatePlaceOffspring:
                case StateMove: fits = !taken; break;
                case StateTitle:
                case StateSelected: break;
            }
            if (fits) {
                choice.add(x, y);
            }
        }
    }
    if (game.state == StateSelected) {
        const int roll = between(0, 99);
        using namespace InfoPanel;
        // Mating gets 60 rolls in 100, moving 12, crowning and killing 10 each, and deselecting 8.
        const PanelButton button = roll < 60   ? MateButton
                                   : roll < 72 ? MoveButton
                                   : roll < 82 ? CrownButton
                                   : roll < 92 ? KillButton
                                               : DeselectButton;
        return buttonCentreOf(button);
    }
    // The title state fits no tile and ends up here. The count test must come first: with nothing
    // gathered, the draw below would ask for a range of 0 to -1.
    if (choice.count == 0 || chance(0.05)) {
        return randomTile();
    }
    return choice.tiles[between(0, choice.count - 1)];
}

}  // namespace veltrisa::testing
