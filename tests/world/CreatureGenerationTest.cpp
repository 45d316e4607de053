/*
 * Checks how a creature is drawn from a random source, how its life follows from its last trait,
 * and how two parents make an offspring. ScriptedRandom supplies the draws, so a test knows which
 * number belongs to which field, and the count of draws taken shows whether any were skipped or
 * repeated. The offspring tests need no random source and build their parents with withTraits.
 */
#include <gtest/gtest.h>

#include "ScriptedRandom.h"
#include "world/CreatureGeneration.h"

namespace veltrisa {
namespace {

using testing::scriptCreature;
using testing::ScriptedRandom;

TEST(RandomCreature, DrawsTileSpeciesThenTraitsInOrder) {
    CreatureRoster roster;
    // Values chosen so that a wrong modulus or a swapped draw shows:
    // 17 % 12 = 5, 30 % 12 = 6, 7 % 4 = 3, traits 4..13 % 4.
    ScriptedRandom random{17, 30, 7, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    randomCreature(roster, random);

    const Creature& c = roster.slots[0];
    EXPECT_EQ(c.x, 5);
    EXPECT_EQ(c.y, 6);
    EXPECT_EQ(c.species, Kitten);
    EXPECT_EQ(c.crowned, 0);
    const int expectedTraits[TraitCount] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1};
    for (int i = 0; i < TraitCount; ++i) {
        EXPECT_EQ(c.traits[i], expectedTraits[i]) << "trait " << i;
    }
    EXPECT_EQ(c.life, 5);  // traits[9] = 1
    // Two draws for the tile, one for the species and ten for the traits.
    EXPECT_EQ(random.drawsTaken(), 13U);
    EXPECT_FALSE(random.ranOut());
}

TEST(RandomCreature, TakenTileRedrawsBothCoordinatesAndRescansFromSlotZero) {
    CreatureRoster roster;
    ScriptedRandom random;
    scriptCreature(random, 2, 3, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // slot 0 on (2, 3)
    scriptCreature(random, 4, 4, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // slot 1 on (4, 4)
    for (int i = 0; i < 2; ++i) {
        randomCreature(roster, random);
    }
    // Later values are appended to the same script, so both creatures must have used exactly 13
    // draws each; otherwise every value below would land in the wrong field.
    ASSERT_EQ(random.drawsTaken(), 26U);

    // Slot 2: first (4, 4), taken by slot 1; then (2, 3), taken by slot 0,
    // which is found only because the scan restarts at slot 0; then (2, 5),
    // matching slot 0 in x only, which is accepted.
    random.add({4, 4, 2, 3, 2, 5, 2});
    // The last trait, 3, gives the life of 13 expected below.
    random.add({1, 1, 1, 1, 1, 1, 1, 1, 1, 3});
    randomCreature(roster, random);

    const Creature& c = roster.slots[2];
    EXPECT_EQ(c.x, 2);
    EXPECT_EQ(c.y, 5);
    EXPECT_EQ(c.species, Turtle);
    EXPECT_EQ(c.life, 13);
    EXPECT_EQ(roster.scanCursor, 2);
    // Three tries at two coordinates each, then one species and ten traits: rejected tiles cost no
    // species or trait draws.
    EXPECT_EQ(random.drawsTaken(), 26U + 6U + 1U + 10U);
    EXPECT_FALSE(random.ranOut());
}

TEST(RandomCreature, FillsTheFirstEmptySlotEvenWithCreaturesAboveIt) {
    CreatureRoster roster;
    roster.slots[0].species = Hornet;
    roster.slots[0].x = 9;
    roster.slots[2].species = Hornet;  // past the gap: never compared
    roster.slots[2].x = 1;
    roster.slots[2].y = 1;
    ScriptedRandom random;
    // Asks for (1, 1), the tile of slot 2. It is accepted because the scan stops at the empty slot
    // 1 and does not look further.
    scriptCreature(random, 1, 1, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    randomCreature(roster, random);
    EXPECT_EQ(roster.scanCursor, 1);
    EXPECT_EQ(roster.slots[1].species, Kitten);
    EXPECT_EQ(roster.slots[1].x, 1);
    EXPECT_EQ(roster.slots[1].y, 1);
}

// Each life is the sum of the two before it: 3, 5, 8, 13, 21 for traits 0 to 4. Going below zero
// the sequence runs 2, 1, 1 and then stays at 1. After 1836311903 the next sum would be
// 2971215073, more than a 32-bit life can hold.
TEST(LifeFromTrait, FollowsTheFibonacciRule) {
    const struct {
        std::int32_t trait;
        std::int32_t life;
    } cases[] = {
        {0, 3},
        {1, 5},
        {2, 8},
        {3, 13},
        {4, 21},
        {-1, 2},
        {-2, 1},
        {-3, 1},
        {-1000, 1},
        {INT32_MIN, 1},
        // The largest lives a 32-bit life holds; larger traits stop there.
        {42, 1836311903},
        {43, 1836311903},
        {INT32_MAX, 1836311903},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lifeFromTrait(c.trait), c.life) << "trait " << c.trait;
    }
}

// Builds a parent on tile (4, 9), away from the origin, so that a child which copied its parent's
// tile would be noticed. The list may hold at most TraitCount values, since each is written
// straight into the array; traits not listed keep their defaults.
Creature withTraits(std::int32_t species, std::initializer_list<std::int32_t> traits, std::int32_t life = 7) {
    Creature c;
    c.species = species;
    c.life = life;
    c.x = 4;
    c.y = 9;
    int i = 0;
    for (std::int32_t t : traits) {
        c.traits[i++] = t;
    }
    return c;
}

TEST(MakeOffspring, AveragesTraitsRoundingHalvesUp) {
    // The rule is (mate + selected + 1) / 2 with C++ division: 0 and 3 give 4 / 2 = 2, while -1
    // and -1 give -1 / 2 = 0. The INT32_MAX and INT32_MIN rows need a sum wider than 32 bits.
    const struct {
        std::int32_t mate;
        std::int32_t selected;
        std::int32_t child;
    } cases[] = {
        {0, 0, 0},
        {0, 1, 1},
        {1, 2, 2},
        {2, 3, 3},
        {0, 3, 2},
        {3, 3, 3},
        {1, 1, 1},
        // Values play never makes: the sum + 1 halves toward zero.
        {-1, -2, -1},
        {-1, -1, 0},
        {-2, -1, -1},
        {-5, 2, -1},
        {INT32_MAX, INT32_MAX, INT32_MAX},
        {INT32_MIN, INT32_MIN, INT32_MIN + 1},
    };
    for (const auto& c : cases) {
        // The pair sits in the first and last trait, so both ends of the averaging loop are
        // checked.
        const Creature child = makeOffspring(withTraits(Hornet, {c.mate, 0, 0, 0, 0, 0, 0, 0, 0, c.mate}),
                                             withTraits(Hornet, {c.selected, 0, 0, 0, 0, 0, 0, 0, 0, c.selected}));
        EXPECT_EQ(child.traits[0], c.child) << c.mate << " and " << c.selected;
        EXPECT_EQ(child.traits[9], c.child) << c.mate << " and " << c.selected;
    }
}

TEST(MakeOffspring, TakesSelectedSpeciesIsCrownedAtOriginWithLifeFromOwnTrait) {
    // Trait 9 is 0 here and 3 in the selected parent, so the child gets (0 + 3 + 1) / 2 = 2 and a
    // life of 8, which neither parent's trait or life would give.
    const Creature mate = withTraits(Hornet, {3, 3, 3, 3, 3, 3, 3, 3, 3, 0}, 50);
    const Creature selected = withTraits(Kitten, {0, 1, 2, 3, 0, 1, 2, 3, 0, 3}, 1);
    const Creature child = makeOffspring(mate, selected);

    EXPECT_EQ(child.species, Kitten);
    EXPECT_EQ(child.x, 0);
    EXPECT_EQ(child.y, 0);
    EXPECT_EQ(child.crowned, 1);
    const int expected[TraitCount] = {2, 2, 3, 3, 2, 2, 3, 3, 2, 2};
    for (int i = 0; i < TraitCount; ++i) {
        EXPECT_EQ(child.traits[i], expected[i]) << "trait " << i;
    }
    EXPECT_EQ(child.life, 8);  // from traits[9] = 2, not from the parents' lives
}

}  // namespace
}  // namespace veltrisa
