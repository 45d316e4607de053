#include "app/game/StateHandlers.h"

#include <cstdlib>

#include "app/game/FrameInput.h"
#include "app/game/Game.h"
#include "app/game/NewWorld.h"
#include "view/BoardProjection.h"
#include "view/PanelDraws.h"
#include "world/CreatureGeneration.h"

namespace veltrisa {

namespace {

// Where each of the panel's buttons leads.
constexpr GameState buttonLeadsTo[InfoPanel::PanelButtonCount] = {StateMove, StateMate, StateKill, StateCrown,
                                                                  StateBrowse};

struct Target {
    int x;
    int y;
};

// Picks the tile under the mouse; off the board the cursor stays, and the
// press acts on the cursor tile either way.
Target pickTarget(Game& game, const FrameInput& input) {
    pickTile(game.world.terrain, input.mouseX, input.mouseY);
    return Target{game.world.terrain.cursorX, game.world.terrain.cursorY};
}

std::int32_t speciesAt(const Game& game, Target t) { return game.world.creatures.speciesGrid[t.x][t.y]; }

Creature& recordAt(Game& game, Target t) {
    return veltrisa::recordAt(game.world.roster, game.world.creatures, t.x, t.y);
}

Creature& selectedRecord(Game& game) { return recordAt(game, Target{game.selectedCopy.x, game.selectedCopy.y}); }

bool withinReachOfSelected(const Game& game, Target t) {
    return std::abs(game.selectedCopy.x - t.x) <= 1 && std::abs(game.selectedCopy.y - t.y) <= 1;
}

// Ends a press that acted or cancelled.
void finishPress(Game& game, GameState next) {
    game.state = next;
    game.clickArmed = false;
}

// Ends a press that changed the roster: the grids follow the records.
void finishAction(Game& game, GameState next = StateBrowse) {
    rebuildGrids(game.world.roster, game.world.creatures);
    finishPress(game, next);
}

void showPrompt(Game& game, const char* prompt) {
    setStatusText(game.statusText, prompt);
    showPromptLook(game.statusText);
    game.portraitShown = false;
}

void showRangeAroundSelected(Game& game) {
    game.rangeCentreX = game.selectedCopy.x;
    game.rangeCentreY = game.selectedCopy.y;
    game.rangeShown = true;
}

void applyLook(Game& game) {
    switch (game.state) {
        case StateTitle:
            setStatusText(game.statusText, "");
            game.portraitShown = false;
            break;
        case StateBrowse:
            setStatusText(game.statusText, "");
            game.portraitShown = false;
            game.rangeShown = false;
            break;
        case StateSelected:
            formatLifeLine(game.lifeLine, game.selectedCopy.species, game.selectedCopy.life);
            setStatusText(game.statusText, game.lifeLine);
            showLifeLineLook(game.statusText);
            game.portraitShown = true;
            break;
        case StateCrown: showPrompt(game, "Select a creature to crown."); break;
        case StateKill:
            showPrompt(game, "Select a creature to kill.");
            showRangeAroundSelected(game);
            break;
        case StateMate:
            showPrompt(game, "Select a mate of the same species.");
            showRangeAroundSelected(game);
            break;
        case StatePlaceOffspring:
            showPrompt(game, "Select a tile to place your offspring.");
            showRangeAroundSelected(game);
            break;
        case StateMove: showPrompt(game, "Select a tile to move to."); break;
    }
}

void pressOnTitle(Game& game, RandomSource& random) {
    game.portraitShown = false;
    finishPress(game, StateCrown);
    startNewWorld(game.world, random);
    // The crown prompt shows in this very frame.
    applyLook(game);
}

void pressWhileBrowsing(Game& game, const FrameInput& input) {
    const Target t = pickTarget(game, input);
    const Creature& record = recordAt(game, t);
    if (!isSpecies(record.species) || !record.isAlive()) {
        return;  // empty tiles and dead creatures cannot be selected
    }
    game.selectedCopy = record;
    game.selectedCopy.x = t.x;
    game.selectedCopy.y = t.y;
    finishPress(game, StateSelected);
}

void pressOnPanel(Game& game, const FrameInput& input) {
    const int mx = input.mouseX;
    const int my = input.mouseY;
    if (!InfoPanel::inWindow(InfoPanel::buttonStripArea).contains(mx, my)) {
        finishPress(game, StateBrowse);  // outside the button strip: deselect
        return;
    }
    for (int button = 0; button < InfoPanel::PanelButtonCount; ++button) {
        if (InfoPanel::inWindow(InfoPanel::buttonAreas[button]).contains(mx, my)) {
            finishPress(game, buttonLeadsTo[button]);
            return;
        }
    }
}

void pressToCrown(Game& game, const FrameInput& input) {
    const Target t = pickTarget(game, input);
    if (speciesAt(game, t) < 0) {
        return;
    }
    Creature& crowned = recordAt(game, t);
    crowned.crowned = 1;
    crowned.life += 5;
    finishAction(game);
}

void pressToKill(Game& game, const FrameInput& input) {
    const Target t = pickTarget(game, input);
    if (!withinReachOfSelected(game, t)) {
        finishPress(game, StateBrowse);
        return;
    }
    if (speciesAt(game, t) < 0) {
        return;
    }
    // The target is hit first; on one's own tile both blows land on oneself.
    Creature& target = recordAt(game, t);
    Creature& attacker = selectedRecord(game);
    target.life -= attacker.traits[FightTrait];
    attacker.life -= target.traits[FightTrait];
    finishAction(game);
}

void pressToMate(Game& game, const FrameInput& input) {
    const Target t = pickTarget(game, input);
    if (!withinReachOfSelected(game, t)) {
        finishPress(game, StateBrowse);
        return;
    }
    if (speciesAt(game, t) != game.selectedCopy.species) {
        return;
    }
    // With every slot taken the offspring could never be placed: the press
    // cancels like one out of reach, and nobody pays for it.
    if (rosterIsFull(game.world.roster)) {
        finishPress(game, StateBrowse);
        return;
    }
    game.pendingOffspring = makeOffspring(recordAt(game, t), game.selectedCopy);
    selectedRecord(game).life -= 1;
    finishAction(game, StatePlaceOffspring);
}

void pressToPlaceOffspring(Game& game, const FrameInput& input) {
    const Target t = pickTarget(game, input);
    if (speciesAt(game, t) >= 0) {
        return;
    }
    addCreatureCopy(game.world.roster, game.pendingOffspring, t.x, t.y);
    selectedRecord(game).life -= 1;
    finishAction(game);
}

void pressToMove(Game& game, const FrameInput& input) {
    const Target t = pickTarget(game, input);
    if (speciesAt(game, t) >= 0) {
        return;
    }
    const int fromX = game.selectedCopy.x;
    const int fromY = game.selectedCopy.y;
    selectedRecord(game) = emptyCreature();
    game.world.creatures.speciesGrid[fromX][fromY] = NoSpecies;
    game.world.creatures.slotGrid[fromX][fromY] = NoSlot;
    // The slot just emptied is free, so the copy always finds a slot; and as
    // no creature ever leaves the roster, every slot below it is taken: the
    // creature lands back in its own slot.
    addCreatureCopy(game.world.roster, game.selectedCopy, t.x, t.y);
    rebuildGrids(game.world.roster, game.world.creatures);
    recordAt(game, t).life -= 1;
    finishPress(game, StateBrowse);
}

}  // namespace

void runStateHandler(Game& game, const FrameInput& input, RandomSource& random) {
    applyLook(game);
    if (!game.clickArmed || !input.leftButtonDown) {
        return;
    }
    switch (game.state) {
        case StateTitle: pressOnTitle(game, random); break;
        case StateBrowse: pressWhileBrowsing(game, input); break;
        case StateSelected: pressOnPanel(game, input); break;
        case StateCrown: pressToCrown(game, input); break;
        case StateKill: pressToKill(game, input); break;
        case StateMate: pressToMate(game, input); break;
        case StatePlaceOffspring: pressToPlaceOffspring(game, input); break;
        case StateMove: pressToMove(game, input); break;
    }
}

}  // namespace veltrisa
