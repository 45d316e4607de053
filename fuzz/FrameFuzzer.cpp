// libFuzzer entry: one input is one game from start-up, its bytes read as
// the input of frame after frame. The first two bytes seed the game's random
// source; then each frame takes a flags byte and, by the pointer mode the
// flags name, a few bytes of pointer position, or up to three of the keys'
// and controllers' commands. After every frame the rules are checked (a
// frame with commands moves the cursor and acts without the pointer, so it
// is held to the rules of the game's state alone), and the game's words are
// written; a broken rule aborts with its description, so the fuzzer keeps
// the input that broke it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "CheckedPlay.h"
#include "FrameRules.h"
#include "RandomPlay.h"
#include "app/game/FrameLogic.h"
#include "app/game/Game.h"
#include "app/game/NewWorld.h"
#include "app/game/ScreenWords.h"
#include "platform/WindowSettings.h"
#include "world/RandomSource.h"

namespace {

using namespace veltrisa;
using Limits = std::numeric_limits<std::int32_t>;

constexpr std::int32_t EdgeValues[] = {
    Limits::min(),
    -65,
    -64,
    -63,
    -32,
    -1,
    0,
    1,
    31,
    32,
    63,
    64,
    GamePictureHeight - 1,
    GamePictureHeight,
    GamePictureWidth - 1,
    GamePictureWidth,
    Limits::max(),
};

// Reads the input's bytes in order; past the end every read gives 0.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool done() const { return position_ >= size_; }
    std::uint8_t byte() { return position_ < size_ ? data_[position_++] : 0; }
    std::uint16_t word() { return static_cast<std::uint16_t>(byte() | (byte() << 8)); }
    std::int32_t int32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= static_cast<std::uint32_t>(byte()) << (8 * i);
        }
        std::int32_t result;
        std::memcpy(&result, &value, sizeof result);
        return result;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// Flags: bit 0 the left button, bit 1 a close request, bits 2-3 the F5
// presses (3 means a burst of 3 to 10), bits 4-7 how the pointer moves, or
// (14) that the pointer stays and commands come.
FrameInput readFrame(ByteReader& in, FrameInput previous) {
    const std::uint8_t flags = in.byte();
    FrameInput input;
    input.leftButtonDown = (flags & 1U) != 0;
    input.closeRequested = (flags & 2U) != 0;
    const int f5 = (flags >> 2U) & 3U;
    input.newWorldKeyPresses = f5 < 3 ? f5 : 3 + in.byte() % 8;
    input.mouseX = previous.mouseX;
    input.mouseY = previous.mouseY;
    switch (flags >> 4U) {
        case 0:
        case 1:
        case 2:
        case 3: break;  // the pointer stays
        case 4:
        case 5:
        case 6:
        case 7: {
            const std::uint8_t tile = in.byte() % (BoardSize * BoardSize);
            const testing::WindowPoint p = testing::windowPointOf(tile % BoardSize, tile / BoardSize);
            input.mouseX = p.x;
            input.mouseY = p.y;
            break;
        }
        case 8:
        case 9: {
            const testing::WindowPoint p = testing::buttonCentreOf(in.byte() % InfoPanel::PanelButtonCount);
            const std::uint8_t jitter = in.byte();
            input.mouseX = p.x + (jitter & 0x0FU) * 2 - 16;
            input.mouseY = p.y + (jitter >> 4U) * 2 - 16;
            break;
        }
        case 10:
        case 11:
            input.mouseX = in.word() % 900 - 50;
            input.mouseY = in.word() % 580 - 50;
            break;
        case 12:
        case 13:
            input.mouseX = EdgeValues[in.byte() % std::size(EdgeValues)];
            input.mouseY = EdgeValues[in.byte() % std::size(EdgeValues)];
            break;
        case 14: {
            // At most three, so that no frame can fight twice (a fight, a
            // select, Kill, and a fourth would be needed).
            constexpr int Kinds = static_cast<int>(PlayerCommand::Cancel) + 1;
            const int count = 1 + in.byte() % 3;
            for (int i = 0; i < count; ++i) {
                input.addCommand(static_cast<PlayerCommand>(in.byte() % Kinds));
            }
            break;
        }
        default:
            input.mouseX = in.int32();
            input.mouseY = in.int32();
            break;
    }
    return input;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const std::uint16_t seed = in.word();
    SeededRandom random(seed);
    auto game = std::make_unique<Game>();
    auto scene = std::make_unique<FrameScene>();
    auto words = std::make_unique<ScreenText>();
    game->world.terrain.mapCopy = testing::patchworkMap(seed);
    startNewWorld(game->world, random);

    FrameInput input;
    for (int frame = 0; !in.done(); ++frame) {
        const testing::GameBefore before = testing::rememberBefore(*game);
        input = readFrame(in, input);
        runGameFrame(*game, input, random, static_cast<float>(frame) / 60.0F, *scene);
        describeScreen(*game, *words);
        std::string broken = testing::brokenStateRule(*game, *scene);
        if (broken.empty() && input.commandCount == 0) {
            broken = testing::brokenFrameRule(before, input, *game);
        }
        if (!broken.empty()) {
            std::fprintf(stderr, "frame %d in state %d, button %s at (%d, %d), F5 x%d, %d commands%s: %s\n", frame + 1,
                         static_cast<int>(before.state), input.leftButtonDown ? "down" : "up", input.mouseX,
                         input.mouseY, input.newWorldKeyPresses, input.commandCount,
                         input.closeRequested ? ", close" : "", broken.c_str());
            std::abort();
        }
    }
    return 0;
}
