#include "app/game/StateHandlers.h"

#include <algorithm>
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

// Keeps what an action did for the words the game says about it: the
// creature it left as it is now, and the tile it acted on.
void note(Game& game, ActionNote::Kind kind, const Creature& who, Target t) {
    ActionNote& n = game.lastAction;
    n.tell(kind);
    n.species = who.species;
    n.life = who.life;
    n.x = t.x;
    n.y = t.y;
}

// The same for an action that touched no creature.
void note(Game& game, ActionNote::Kind kind) { game.lastAction.tell(kind); }

void pressOnTitle(Game& game, RandomSource& random) {
    game.portraitShown = false;
    finishPress(game, StateCrown);
    startNewWorld(game.world, random);
    note(game, ActionNote::Kind::NewWorld);
    // The crown prompt shows in this very frame.
    applyLook(game);
}

void pressWhileBrowsing(Game& game, Target t) {
    const Creature& record = recordAt(game, t);
    if (!isSpecies(record.species) || !record.isAlive()) {
        return;  // empty tiles and dead creatures cannot be selected
    }
    game.selectedCopy = record;
    game.selectedCopy.x = t.x;
    game.selectedCopy.y = t.y;
    game.panelFocus = InfoPanel::MoveButton;
    note(game, ActionNote::Kind::Selected, record, t);
    finishPress(game, StateSelected);
}

void pressPanelButton(Game& game, int button) {
    if (button == InfoPanel::DeselectButton) {
        note(game, ActionNote::Kind::BackToBrowsing);
    }
    finishPress(game, buttonLeadsTo[button]);
}

void pressOnPanel(Game& game, const FrameInput& input) {
    const int mx = input.mouseX;
    const int my = input.mouseY;
    if (!InfoPanel::inWindow(InfoPanel::buttonStripArea).contains(mx, my)) {
        note(game, ActionNote::Kind::BackToBrowsing);
        finishPress(game, StateBrowse);  // outside the button strip: deselect
        return;
    }
    for (int button = 0; button < InfoPanel::PanelButtonCount; ++button) {
        if (InfoPanel::inWindow(InfoPanel::buttonAreas[button]).contains(mx, my)) {
            pressPanelButton(game, button);
            return;
        }
    }
}

void pressToCrown(Game& game, Target t) {
    if (speciesAt(game, t) < 0) {
        return;
    }
    Creature& crowned = recordAt(game, t);
    crowned.crowned = 1;
    crowned.life += 5;
    note(game, ActionNote::Kind::Crowned, crowned, t);
    finishAction(game);
}

void pressToKill(Game& game, Target t) {
    if (!withinReachOfSelected(game, t)) {
        note(game, ActionNote::Kind::OutOfReach);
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
    if (&target == &attacker) {
        note(game, ActionNote::Kind::HitItself, attacker, t);
    } else {
        note(game, ActionNote::Kind::Hit, attacker, t);
        game.lastAction.otherSpecies = target.species;
        game.lastAction.otherLife = target.life;
    }
    finishAction(game);
}

void pressToMate(Game& game, Target t) {
    if (!withinReachOfSelected(game, t)) {
        note(game, ActionNote::Kind::OutOfReach);
        finishPress(game, StateBrowse);
        return;
    }
    if (speciesAt(game, t) != game.selectedCopy.species) {
        return;
    }
    // With every slot taken the offspring could never be placed: the press
    // cancels like one out of reach, and nobody pays for it.
    if (rosterIsFull(game.world.roster)) {
        note(game, ActionNote::Kind::NoRoomForOffspring);
        finishPress(game, StateBrowse);
        return;
    }
    game.pendingOffspring = makeOffspring(recordAt(game, t), game.selectedCopy);
    Creature& parent = selectedRecord(game);
    parent.life -= 1;
    note(game, ActionNote::Kind::Mated, parent, t);
    finishAction(game, StatePlaceOffspring);
}

void pressToPlaceOffspring(Game& game, Target t) {
    if (speciesAt(game, t) >= 0) {
        return;
    }
    addCreatureCopy(game.world.roster, game.pendingOffspring, t.x, t.y);
    Creature& parent = selectedRecord(game);
    parent.life -= 1;
    note(game, ActionNote::Kind::Placed, parent, t);
    finishAction(game);
}

void pressToMove(Game& game, Target t) {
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
    Creature& moved = recordAt(game, t);
    moved.life -= 1;
    note(game, ActionNote::Kind::Moved, moved, t);
    finishPress(game, StateBrowse);
}

// A press on tile t in one of the states that act on the board.
void pressAt(Game& game, Target t) {
    switch (game.state) {
        case StateBrowse: pressWhileBrowsing(game, t); break;
        case StateCrown: pressToCrown(game, t); break;
        case StateKill: pressToKill(game, t); break;
        case StateMate: pressToMate(game, t); break;
        case StatePlaceOffspring: pressToPlaceOffspring(game, t); break;
        case StateMove: pressToMove(game, t); break;
        case StateTitle:
        case StateSelected: break;
    }
}

// The cursor tile one step along the board, stopping at its edges.
void moveCursor(TerrainLayer& terrain, int dx, int dy) {
    terrain.cursorX = std::clamp(terrain.cursorX + dx, 0, BoardSize - 1);
    terrain.cursorY = std::clamp(terrain.cursorY + dy, 0, BoardSize - 1);
}

void commandOnPanel(Game& game, PlayerCommand command) {
    constexpr int LastButton = InfoPanel::PanelButtonCount - 1;
    switch (command) {
        case PlayerCommand::Left:
        case PlayerCommand::FocusPrevious: game.panelFocus = std::max(game.panelFocus - 1, 0); break;
        case PlayerCommand::Right:
        case PlayerCommand::FocusNext: game.panelFocus = std::min(game.panelFocus + 1, LastButton); break;
        case PlayerCommand::Press: pressPanelButton(game, std::clamp(game.panelFocus, 0, LastButton)); break;
        case PlayerCommand::PanelButton1:
        case PlayerCommand::PanelButton2:
        case PlayerCommand::PanelButton3:
        case PlayerCommand::PanelButton4:
        case PlayerCommand::PanelButton5:
            pressPanelButton(game, static_cast<int>(command) - static_cast<int>(PlayerCommand::PanelButton1));
            break;
        case PlayerCommand::Cancel: pressPanelButton(game, InfoPanel::DeselectButton); break;
        case PlayerCommand::Up:
        case PlayerCommand::Down: break;
    }
}

void commandOnBoard(Game& game, PlayerCommand command) {
    TerrainLayer& terrain = game.world.terrain;
    switch (command) {
        case PlayerCommand::Up: moveCursor(terrain, 1, 0); break;
        case PlayerCommand::Right: moveCursor(terrain, 0, 1); break;
        case PlayerCommand::Down: moveCursor(terrain, -1, 0); break;
        case PlayerCommand::Left: moveCursor(terrain, 0, -1); break;
        case PlayerCommand::Press: pressAt(game, Target{terrain.cursorX, terrain.cursorY}); break;
        case PlayerCommand::Cancel:
            if (game.state == StatePlaceOffspring) {
                // The offspring and the life paid for it would be lost.
                note(game, ActionNote::Kind::OffspringWaits);
            } else if (game.state != StateBrowse) {
                note(game, ActionNote::Kind::BackToBrowsing);
                finishPress(game, StateBrowse);
            }
            break;
        case PlayerCommand::PanelButton1:
        case PlayerCommand::PanelButton2:
        case PlayerCommand::PanelButton3:
        case PlayerCommand::PanelButton4:
        case PlayerCommand::PanelButton5:
        case PlayerCommand::FocusPrevious:
        case PlayerCommand::FocusNext: break;
    }
}

void runCommand(Game& game, PlayerCommand command, RandomSource& random) {
    game.keysShown = true;
    switch (game.state) {
        case StateTitle:
            if (command == PlayerCommand::Press) {
                pressOnTitle(game, random);
            }
            break;
        case StateSelected: commandOnPanel(game, command); break;
        case StateBrowse:
        case StateCrown:
        case StateKill:
        case StateMate:
        case StatePlaceOffspring:
        case StateMove: commandOnBoard(game, command); break;
    }
}

}  // namespace

void runStateHandler(Game& game, const FrameInput& input, RandomSource& random) {
    applyLook(game);
    for (int i = 0; i < input.commandCount && i < FrameInput::CommandCapacity; ++i) {
        runCommand(game, input.commands[i], random);
    }
    if (!game.clickArmed || !input.leftButtonDown) {
        return;
    }
    switch (game.state) {
        case StateTitle: pressOnTitle(game, random); break;
        case StateSelected: pressOnPanel(game, input); break;
        case StateBrowse:
        case StateCrown:
        case StateKill:
        case StateMate:
        case StatePlaceOffspring:
        case StateMove: pressAt(game, pickTarget(game, input)); break;
    }
    // A press that acted spends the latch; it also hides the keyboard's look.
    if (!game.clickArmed) {
        game.keysShown = false;
    }
}

}  // namespace veltrisa
