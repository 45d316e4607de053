#pragma once

#include <optional>

#include "support/BoardScenes.h"
#include "view/BoardDraws.h"
#include "view/PanelDraws.h"
#include "world/Creature.h"
#include "world/World.h"

namespace veltrisa::testing {

// The whole game the play-through tests play in a seed's world, as a
// player would: a creature (the actor), crowned first, walks to a free tile
// next to a mate of its species, places their offspring on a free tile
// beside it, and there kills another neighbour with one blow. The crown's
// life pays for all of it and leaves the actor alive.
struct PlayPlan {
    int actor = 0;
    TilePos home;
    TilePos moveTo;
    int mate = 0;
    TilePos nursery;
    int victim = 0;
};

// Crowning gives a creature 5 more life.
constexpr int CrownLife = 5;

// The first such plan in the world (by actor, tile, mate, victim, then the
// offspring's tile), or none.
std::optional<PlayPlan> findPlayPlan(const World& world);

inline TilePos tileOf(const Creature& c) { return TilePos{c.x, c.y}; }

// Where a player clicks a tile: the middle of its top face, at rest.
struct ScreenPoint {
    int x = 0;
    int y = 0;
};
ScreenPoint clickPointOf(TilePos tile);

// The middle of one of the panel's buttons, where a player clicks it.
constexpr ScreenPoint buttonCentre(InfoPanel::PanelButton button) {
    const InfoPanel::WindowBox box = InfoPanel::inWindow(InfoPanel::buttonAreas[button]);
    return ScreenPoint{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}
constexpr ScreenPoint MoveButtonCentre = buttonCentre(InfoPanel::MoveButton);
constexpr ScreenPoint MateButtonCentre = buttonCentre(InfoPanel::MateButton);
constexpr ScreenPoint KillButtonCentre = buttonCentre(InfoPanel::KillButton);
constexpr ScreenPoint CrownButtonCentre = buttonCentre(InfoPanel::CrownButton);
constexpr ScreenPoint CancelButtonCentre = buttonCentre(InfoPanel::DeselectButton);

// The crowns bob with the game's clock, which a test that watches the
// real game cannot know; all crowns bob together, each whole-pixel height
// of the bob a picture of its own. `to` gets the board with every crown
// moved `bob` pixels down (up when negative).
void moveCrowns(const BoardDrawList& from, int bob, BoardDrawList& to);
constexpr int LargestCrownBob = 6;

}  // namespace veltrisa::testing
