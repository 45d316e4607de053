/*
 * Advances the game by one frame and fills the scene to be painted from it. Window events come
 * first, then the board is drawn, and only then does the state handler run, so what a press
 * changes on the board shows one frame later. The panel and the title flag are read after the
 * handler.
 */
#include "app/game/FrameLogic.h"

#include "app/game/FrameInput.h"
#include "app/game/Game.h"
#include "app/game/NewWorld.h"
#include "app/game/StateHandlers.h"

namespace veltrisa {

namespace {
void handleWindowEvents(Game& game, const FrameInput& input, RandomSource& random) {
    if (input.closeRequested) {
        game.quitRequested = true;
    }
    for (int i = 0; i < input.newWorldKeyPresses; ++i) {
        if (game.state == StateTitle) {
            break;  // the title waits for a click
        }
        // A waiting offspring is dropped and any selection forgotten.
        game.portraitShown = false;
        game.state = StateBrowse;
        startNewWorld(game.world, random);
        game.lastAction.tell(ActionNote::Kind::NewWorld);
    }
}
}  // namespace

void runGameFrame(Game& game, const FrameInput& input, RandomSource& random, double crownSeconds, FrameScene& scene) {
    handleWindowEvents(game, input, random);
    growRiseOffsets(game.world.riseOffsets);

    // Taken before the handler runs, so a first key press marks the board's cursor only in the
    // next frame.
    const bool keyboardLook = game.keysShown && game.state != StateTitle;
    const BoardOverlay overlay{game.clickArmed, game.rangeShown, game.rangeCentreX, game.rangeCentreY, keyboardLook};
    drawBoard(game.world, overlay, crownSeconds, scene.board);
    scene.crownSeconds = crownSeconds;

    runStateHandler(game, input, random);

    // Tested after the handler, so a held button acts once: the button must be seen up before
    // another press counts.
    if (!game.clickArmed && !input.leftButtonDown) {
        game.clickArmed = true;
    }

    const World& world = game.world;
    const Creature& shown = recordAt(world.roster, world.creatures, world.terrain.cursorX, world.terrain.cursorY);
    InfoPanel::draw(game.portraitShown, shown, scene.panel, scene.portrait);
    InfoPanel::drawFocusMark(game.portraitShown && game.keysShown, game.panelFocus, scene.panelFocus);
    layoutStatusLine(game.statusText, scene.statusLine);
    scene.statusColour = game.statusText.colour;
    scene.titleShown = game.state == StateTitle;
    layoutImageNotice(game.imageNotice, scene.notice);
}

}  // namespace veltrisa
