/*
 * Plays whole games with random input and checks the rules after each frame. The constructor
 * builds a map and a first world; each playFrame call remembers the game, asks the player for
 * input, runs one frame and tests the result, returning the first broken rule as text. Frames that
 * pass also feed the transition and full-roster counts.
 */
#include "CheckedPlay.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "app/game/NewWorld.h"

namespace veltrisa::testing {

MapPixels patchworkMap(std::uint64_t seed) {
    constexpr int Side = 144;
    // The last two colours match no entry of TerrainColours and so read as code 1; the very last
    // differs from the first only in alpha.
    const Rgba colours[] = {TerrainColours[0].colour, TerrainColours[1].colour, TerrainColours[2].colour,
                            TerrainColours[3].colour, TerrainColours[4].colour, Rgba{1, 2, 3, 255},
                            Rgba{0, 140, 151, 0}};
    std::vector<std::uint8_t> rgba(Side * Side * 4);
    std::uint64_t state = seed * 2654435761U + 1;
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            const int patch = ((row / 3) * 7 + (column / 4) * 3 + static_cast<int>(state >> 61)) % 7;
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(row) * Side + column) * 4];
            p[0] = colours[patch].r;
            p[1] = colours[patch].g;
            p[2] = colours[patch].b;
            p[3] = colours[patch].a;
        }
    }
    return MapPixels(Side, Side, rgba.data());
}

namespace {

std::string describe(const FrameInput& input) {
    std::ostringstream out;
    out << "button " << (input.leftButtonDown ? "down" : "up") << " at (" << input.mouseX << ", " << input.mouseY
        << "), F5 x" << input.newWorldKeyPresses << (input.closeRequested ? ", close" : "");
    return out.str();
}

}  // namespace

CheckedPlay::CheckedPlay(std::uint64_t seed, PlayStyle style) : random_(seed), player_(seed ^ 0x5eedU, style) {
    game_->world.terrain.mapCopy = patchworkMap(seed);
    // As at start-up: the first world is made before the first frame.
    startNewWorld(game_->world, random_);
}

std::string CheckedPlay::playFrame() {
    Game& game = *game_;
    // Taken before the frame runs, as runGameFrame changes game in place.
    const GameBefore before = rememberBefore(game);
    const FrameInput input = player_.nextInput(game);
    // Time comes from the frame count, not a clock, so a replay sees the same values: 90 frames
    // played give 1.5 seconds.
    const float crownSeconds = static_cast<float>(frames_) / 60.0F;
    runGameFrame(game, input, random_, crownSeconds, *scene_);
    ++frames_;

    std::string broken = brokenStateRule(game, *scene_);
    if (broken.empty()) {
        broken = brokenFrameRule(before, input, game);
    }
    if (!broken.empty()) {
        std::ostringstream out;
        out << "frame " << frames_ << " in state " << static_cast<int>(before.state) << " with " << describe(input)
            << ": " << broken;
        return out.str();
    }
    // A new-world key press outside the title is counted as a step from StateBrowse, whatever the
    // state was before.
    const GameState handled = input.newWorldKeyPresses > 0 && before.state != StateTitle ? StateBrowse : before.state;
    if (game.state != handled) {
        ++transitions_[handled][game.state];
    }
    if (rosterIsFull(game.world.roster)) {
        ++fullRosterFrames_;
    }
    return {};
}

std::uint64_t seedFromEnvironment(const char* name, std::uint64_t fallback) {
    return countFromEnvironment(name, fallback);
}

std::uint64_t countFromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    char* end = nullptr;
    // Base 0 accepts decimal, hexadecimal and octal: 0x10 is 16 and 010 is 8. Trailing characters,
    // as in 12x, give the fallback.
    const unsigned long long value = std::strtoull(text, &end, 0);
    return (end != nullptr && *end == '\0') ? value : fallback;
}

}  // namespace veltrisa::testing
