#include <gtest/gtest.h>

#include "CheckedPlay.h"

namespace veltrisa {
namespace {

// Under AddressSanitizer a frame costs several times as much: the sanitized
// build plays a fifth of the frames, still hundreds of worlds.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t SoakFrames = 200000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::uint64_t SoakFrames = 200000;
#else
constexpr std::uint64_t SoakFrames = 1000000;
#endif
#else
constexpr std::uint64_t SoakFrames = 1000000;
#endif

using testing::CheckedPlay;
using testing::PlayStyle;

// A million frames of one game, the player switching between wild input and
// directed play every few thousand frames, with every rule checked after
// every frame. VELTRISA_SOAK_FRAMES sets another length, VELTRISA_FUZZ_SEED
// another game.
TEST(FrameSoak, AMillionFramesKeepEveryRule) {
    const std::uint64_t seed = testing::seedFromEnvironment("VELTRISA_FUZZ_SEED", 0x50a4);
    const std::uint64_t frames = testing::countFromEnvironment("VELTRISA_SOAK_FRAMES", SoakFrames);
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
