#include <gtest/gtest.h>

#include "CheckedPlay.h"

namespace veltrisa {
namespace {

using testing::CheckedPlay;
using testing::PlayStyle;

// A million frames of one game, the player switching between wild input and
// directed play every few thousand frames, with every rule checked after
// every frame. VELTRISA_SOAK_FRAMES sets another length (the sanitized
// build plays fewer), VELTRISA_FUZZ_SEED another game.
TEST(FrameSoak, AMillionFramesKeepEveryRule) {
    const std::uint64_t seed = testing::seedFromEnvironment("VELTRISA_FUZZ_SEED", 0x50a4);
    const std::uint64_t frames = testing::countFromEnvironment("VELTRISA_SOAK_FRAMES", 1000000);
    constexpr std::uint64_t StyleSpell = 5000;
    CheckedPlay play(seed, PlayStyle::Directed);
    for (std::uint64_t frame = 0; frame < frames; ++frame) {
        if (frame % StyleSpell == 0) {
            play.setStyle((frame / StyleSpell) % 2 == 0 ? PlayStyle::Directed : PlayStyle::Wild);
        }
        const std::string broken = play.playFrame();
        ASSERT_TRUE(broken.empty()) << "seed " << seed << " (replay with VELTRISA_FUZZ_SEED=" << seed << "), "
                                    << broken;
    }
    EXPECT_GT(play.fullRosterFrames(), 0);
}

}  // namespace
}  // namespace veltrisa
