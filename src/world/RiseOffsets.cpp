/*
 * Seeds each board tile with a random offset and grows it frame by frame towards rest.
 */
#include "RiseOffsets.h"

#include "RandomSource.h"

namespace veltrisa {

void seedRiseOffsets(RiseOffsets& offsets, RandomSource& random) {
    for (int y = 0; y < BoardSize; ++y) {
        for (int x = 0; x < BoardSize; ++x) {
            offsets[x][y] = random.below(RiseSeedRange);
        }
    }
}

void growRiseOffsets(RiseOffsets& offsets) {
    for (auto& column : offsets) {
        for (auto& v : column) {
            if (v < RiseAtRest) {
                // The + 1 keeps values below 5 growing, where v / 5 is 0.
                v = v + v / 5 + 1;
            }
            if (v > RiseAtRest) {
                v = RiseAtRest;
            }
        }
    }
}

}  // namespace veltrisa
