#pragma once

#include <cstdint>

namespace veltrisa {

// What the last action did, as plain data for the words a screen reader
// hears (the game's text twin): which action, the creatures it touched with
// their lives after it, and the tile it ended on. The count grows with every
// action noted, so that the same action twice is told twice.
struct ActionNote {
    enum class Kind : std::uint8_t {
        None,
        NewWorld,
        Selected,
        Crowned,
        // A fight: `species` hit `otherSpecies`; on its own tile, itself.
        Hit,
        HitItself,
        Mated,
        Placed,
        Moved,
        BackToBrowsing,
        OutOfReach,
        NoRoomForOffspring,
        // Escape while an offspring waits: the prompt stays.
        OffspringWaits,
    };

    Kind kind = Kind::None;
    std::int32_t species = -1;
    std::int32_t life = 0;
    std::int32_t otherSpecies = -1;
    std::int32_t otherLife = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t count = 0;

    // Notes a new action: everything else is cleared for its details.
    void tell(Kind what) {
        const std::uint32_t told = count + 1;
        *this = ActionNote{};
        kind = what;
        count = told;
    }
};

}  // namespace veltrisa
