/*
 * Turns the game's state into bounded text for the screen reader. describeScreen copies the status
 * line, names each tile, then hands over to the panel and the last action. The texts are rebuilt
 * on every call and the game is only read. Longer texts grow piece by piece through TextWriter,
 * which cuts them at the end of their storage.
 */
#include "app/game/ScreenWords.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdio>

#include "app/game/Game.h"
#include "view/PanelDraws.h"

namespace veltrisa {

namespace {

const char* const SpeciesNames[SpeciesCount] = {"Hornet", "Jellyfish", "Turtle", "Kitten"};
// By trait number, as the panel's labels name them.
const char* const TraitNames[TraitCount] = {"Speed", "Sight",  "Wits",    "Charm", "Luck",
                                            "Armor", "Attack", "Stealth", "Swim",  "Vigor"};
// Indexed by button number, so the order must match the one in which the panel's buttons lead to
// their states.
const char* const ButtonNames[InfoPanel::PanelButtonCount] = {"Move", "Mate", "Kill", "Crown", "Cancel"};

const char* speciesName(std::int32_t species) { return isSpecies(species) ? SpeciesNames[species] : "Creature"; }

// The terrain codes by what the tiles show.
const char* terrainName(std::int32_t code) {
    switch (code) {
        case 2: return "forest";
        case 4: return "rock";
        case 5: return "slate";
        case 6: return "sand";
        default: return "sea";
    }
}

// A life as the player reads it: a creature below 1 is dead, at 0.
std::int32_t shownLife(std::int32_t life) { return std::max(life, 0); }
// Brings its own comma, so it can follow any life figure and vanish for the living: life 1 adds
// nothing, life 0 adds the mark.
const char* deadMark(std::int32_t life) { return life < 1 ? ", dead" : ""; }

// Appends to a text held in fixed storage, cutting what does not fit; the
// compiler checks each format against its arguments.
class TextWriter {
public:
    // The size is deduced from the array itself, so it cannot disagree with the storage. The text
    // is emptied at once, so a writer that adds nothing still clears what an earlier call left.
    template <std::size_t Size>
    explicit TextWriter(char (&text)[Size]) : text_(text), size_(Size) {
        text_[0] = '\0';
    }

    // The format is argument 2 and the values start at 3, because the hidden object pointer counts
    // as argument 1.
    [[gnu::format(printf, 2, 3)]] void add(const char* format, ...) {
        if (used_ + 1 >= size_) {
            return;
        }
        std::va_list args;
        va_start(args, format);
        const int n = std::vsnprintf(text_ + used_, size_ - used_, format, args);
        va_end(args);
        // vsnprintf returns the length it wanted, not what it wrote. With size 10 and 6 used, a
        // piece of 8 writes 3 characters, and the minimum sets used to 9 instead of 14. A negative
        // result is an error and moves nothing.
        if (n > 0) {
            used_ = std::min(size_ - 1, used_ + static_cast<std::size_t>(n));
        }
    }

private:
    char* text_;
    std::size_t size_;
    std::size_t used_ = 0;
};

void describeCell(const Game& game, int x, int y, char (&name)[ScreenText::CellCapacity]) {
    const World& world = game.world;
    TextWriter text(name);
    text.add("Row %d, column %d: %s", rowOfTile(x), columnOfTile(y), terrainName(world.terrain.terrainGrid[x][y]));
    // An empty tile ends here, before a creature's record is looked up for it.
    if (!isSpecies(world.creatures.speciesGrid[x][y])) {
        text.add(", empty");
        return;
    }
    const Creature& c = recordAt(world.roster, world.creatures, x, y);
    text.add(", %s, life %d", speciesName(c.species), shownLife(c.life));
    if (c.isCrowned()) {
        text.add(", crowned");
    }
    // Comes last, after the crown: "Row 3, column 5: sand, Turtle, life 0, crowned, dead".
    text.add("%s", deadMark(c.life));
}

void describePanel(const Game& game, ScreenText& out) {
    out.panelShown = game.portraitShown;
    out.panelFocus = game.panelFocus;
    static_assert(ScreenText::ButtonCount == InfoPanel::PanelButtonCount, "the twin names every button");
    for (int b = 0; b < ScreenText::ButtonCount; ++b) {
        std::snprintf(out.buttonNames[b], sizeof out.buttonNames[b], "%s", ButtonNames[b]);
    }
    // Made before the early return, so a hidden panel leaves no traits from the creature shown
    // before.
    TextWriter traits(out.traits);
    if (!game.portraitShown) {
        return;
    }
    const World& world = game.world;
    const Creature& shown = recordAt(world.roster, world.creatures, world.terrain.cursorX, world.terrain.cursorY);
    // In the panel's order: the left column, then the right.
    const char* separator = "";
    for (const InfoPanel::BarSlot& bar : InfoPanel::barSlots) {
        traits.add("%s%s %d of 3", separator, TraitNames[bar.trait], shown.traits[bar.trait]);
        separator = ", ";
    }
}

void describeAction(const ActionNote& note, ScreenText& out) {
    using Kind = ActionNote::Kind;
    TextWriter text(out.sentence);
    const char* who = speciesName(note.species);
    switch (note.kind) {
        case Kind::None: break;
        case Kind::NewWorld: text.add("New world."); break;
        case Kind::Selected: text.add("%s selected, life %d.", who, shownLife(note.life)); break;
        case Kind::Crowned: text.add("%s crowned, life %d.", who, shownLife(note.life)); break;
        case Kind::Hit:
            text.add("%s hit %s: %s life %d%s, %s life %d%s.", who, speciesName(note.otherSpecies), who,
                     shownLife(note.life), deadMark(note.life), speciesName(note.otherSpecies),
                     shownLife(note.otherLife), deadMark(note.otherLife));
            break;
        case Kind::HitItself:
            text.add("%s hit itself: life %d%s.", who, shownLife(note.life), deadMark(note.life));
            break;
        case Kind::Mated: text.add("%s mated, life %d%s.", who, shownLife(note.life), deadMark(note.life)); break;
        // The tile is the offspring's, but the name and life are those of the parent, which has
        // just paid 1 life.
        case Kind::Placed:
            text.add("Offspring placed at row %d, column %d; %s life %d%s.", rowOfTile(note.x), columnOfTile(note.y),
                     who, shownLife(note.life), deadMark(note.life));
            break;
        case Kind::Moved:
            text.add("%s moved to row %d, column %d, life %d%s.", who, rowOfTile(note.x), columnOfTile(note.y),
                     shownLife(note.life), deadMark(note.life));
            break;
        case Kind::BackToBrowsing: text.add("Back to browsing."); break;
        case Kind::OutOfReach: text.add("Out of reach: back to browsing."); break;
        case Kind::NoRoomForOffspring: text.add("No room for an offspring: back to browsing."); break;
        case Kind::OffspringWaits: text.add("The offspring still waits to be placed."); break;
    }
    out.sentenceCount = note.count;
}

}  // namespace

void describeScreen(const Game& game, ScreenText& out) {
    out.titleShown = game.state == StateTitle;
    // Passed through "%s", so a percent sign in the status text is copied and not read as a
    // format.
    std::snprintf(out.status, sizeof out.status, "%s", game.statusText.text);
    out.cursorRow = rowOfTile(game.world.terrain.cursorX);
    out.cursorColumn = columnOfTile(game.world.terrain.cursorY);
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            // Rows run against x: the highest x is row 1 and lands at index 0, while y is already
            // the column index.
            describeCell(game, x, y, out.cells[rowOfTile(x) - 1][columnOfTile(y) - 1]);
        }
    }
    describePanel(game, out);
    describeAction(game.lastAction, out);
}

}  // namespace veltrisa
