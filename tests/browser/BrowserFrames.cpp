// Writes the frames the browser must show for one seed, as the desktop game
// makes them: the game's own frame loop fed the same window events the
// browser test sends, its scenes painted by the CPU canvas (which paints
// what the desktop paints). The browser test compares the canvas it reads
// back with these pictures.
//
//   veltrisa_browser_frames SEED FOLDER
//
// writes to FOLDER:
//   title.png              the title screen
//   crown-prompt.png       after the click on the title, the board at rest
//   panel-<n>.png          after crowning a creature (the actor) and clicking
//                          it again: its panel, one picture for each
//                          whole-pixel height of the crown's bob (n from 0),
//                          since the browser's clock is not the test's
//   <step>-<n>.png         then a whole game, each step's frame at rest and
//                          at every height of the bob, in this order:
//                            move-asks      the panel's Move button
//                            moved          a free tile: the actor walks
//                                           there, next to a mate of its
//                                           species and a creature it can
//                                           kill with one blow
//                            selected-again the actor on its new tile
//                            mate-asks      the Mate button
//                            mate-chosen    the mate: the game asks where
//                            offspring-placed  a free tile beside the actor
//                            selected-to-fight the actor again
//                            kill-asks      the Kill button
//                            victim-dead    the victim
//   new-world-<n>.png      after n presses of F5 (1 to 3), each board at rest
//   clicks.txt             where the test clicks, a "NAME X Y" line each:
//                          title, creature (the actor), move-button, move-to,
//                          mate-button, mate, nursery, kill-button, victim
//   game.txt               the game's picture and pace, as the game states
//                          them: "width W", "height H", "frames-per-second N"
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/game/Game.h"
#include "app/game/NewWorld.h"
#include "app/loop/FrameLoop.h"
#include "app/startup/StartSeed.h"
#include "platform/CrownClock.h"
#include "platform/WindowSettings.h"
#include "support/CpuCanvas.h"
#include "support/PlayPlan.h"
#include "support/TestImages.h"
#include "view/FrameScene.h"
#include "view/SceneRenderer.h"
#include "view/images/GameImages.h"
#include "world/Creature.h"
#include "world/CreatureRoster.h"
#include "world/RandomSource.h"
#include "world/World.h"

namespace veltrisa {
namespace {

namespace fs = std::filesystem;

// The crowns sit level at time 0; the browser's bob is matched by the
// pictures of every height instead.
class StoppedClock final : public CrownClock {
public:
    double seconds() const override { return 0.0; }
};

// Frames enough for a new board to rise and come to rest.
constexpr int RiseFrames = 120;

using testing::ScreenPoint;
using testing::tileOf;

class Frames {
public:
    Frames(std::uint64_t seed, const fs::path& folder) : random_(seed), folder_(folder) {
        std::ostringstream messages;
        loadGameImages(images_, testing::sourceImagePath(""), messages);
        if (!messages.str().empty()) {
            throw std::runtime_error("the game's images did not load: " + messages.str());
        }
        const RgbaImage& map = images_.mapImage;
        game_->world.terrain.mapCopy =
            MapPixels(static_cast<int>(map.width), static_cast<int>(map.height), map.pixels.data());
        startNewWorld(game_->world, random_);
        loop_ = std::make_unique<FrameLoop>(*game_, random_, clock_, textures_);
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            loop_->step();
        }
    }

    // A click as the browser test makes it: a move there, a press and a
    // release before the next frame.
    void click(ScreenPoint at) {
        loop_->take(WindowEvent::pointerMoved(at.x, at.y));
        loop_->take(WindowEvent::buttonPressed(WindowEvent::Button::Left, at.x, at.y));
        loop_->take(WindowEvent::buttonReleased(WindowEvent::Button::Left, at.x, at.y));
        run(1);
    }

    void press(WindowEvent event) {
        loop_->take(event);
        run(1);
    }

    void save(const std::string& name) const { save(loop_->scene(), name); }

    void save(const FrameScene& scene, const std::string& name) const {
        testing::savePng(testing::paintOnCpu(images_, scene), folder_ / name);
    }

    // The scene at every whole-pixel height of the crowns' bob.
    void saveBobbing(const std::string& stem) const {
        const FrameScene& now = loop_->scene();
        auto moved = std::make_unique<FrameScene>(now);
        for (int bob = -testing::LargestCrownBob; bob <= testing::LargestCrownBob; ++bob) {
            testing::moveCrowns(now.board, bob, moved->board);
            save(*moved, stem + "-" + std::to_string(bob + testing::LargestCrownBob) + ".png");
        }
    }

    const World& world() const { return game_->world; }

private:
    GameImages images_;
    SeededRandom random_;
    fs::path folder_;
    std::unique_ptr<Game> game_ = std::make_unique<Game>();
    const StoppedClock clock_;
    // The loop paints nothing here; its scenes are painted on the CPU.
    const SceneTextures textures_{};
    std::unique_ptr<FrameLoop> loop_;
};

int writeFrames(std::uint64_t seed, const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream settings(folder / "game.txt");
    settings << "width " << GameWindowSettings.width << "\nheight " << GameWindowSettings.height
             << "\nframes-per-second " << GameWindowSettings.frameRateLimit << '\n';
    Frames frames(seed, folder);
    std::ofstream clicks(folder / "clicks.txt");

    frames.run(RiseFrames);
    frames.save("title.png");

    const ScreenPoint title{400, 240};
    clicks << "title " << title.x << ' ' << title.y << '\n';
    frames.click(title);
    frames.run(RiseFrames);
    frames.save("crown-prompt.png");

    const std::optional<testing::PlayPlan> plan = testing::findPlayPlan(frames.world());
    if (!plan) {
        throw std::runtime_error("seed " + std::to_string(seed) +
                                 "'s world has no creature to move next to a mate of its species and a victim");
    }
    const World& world = frames.world();
    const ScreenPoint creature = testing::clickPointOf(plan->home);
    const ScreenPoint victim = testing::clickPointOf(tileOf(world.roster.slots[plan->victim]));
    const ScreenPoint mate = testing::clickPointOf(tileOf(world.roster.slots[plan->mate]));
    const ScreenPoint moveTo = testing::clickPointOf(plan->moveTo);
    const ScreenPoint nursery = testing::clickPointOf(plan->nursery);
    const ScreenPoint moveButton = testing::MoveButtonCentre;
    const ScreenPoint mateButton = testing::MateButtonCentre;
    const ScreenPoint killButton = testing::KillButtonCentre;
    const std::pair<const char*, ScreenPoint> named[] = {
        {"creature", creature}, {"move-button", moveButton}, {"move-to", moveTo},         {"mate-button", mateButton},
        {"mate", mate},         {"nursery", nursery},        {"kill-button", killButton}, {"victim", victim}};
    for (const auto& [name, at] : named) {
        clicks << name << ' ' << at.x << ' ' << at.y << '\n';
    }

    frames.click(creature);  // crowned
    frames.run(2);
    frames.click(creature);  // selected: its panel opens
    frames.run(2);
    frames.saveBobbing("panel");

    // The whole game, each click's frame once it is at rest.
    const std::pair<ScreenPoint, const char*> steps[] = {
        {moveButton, "move-asks"},     {moveTo, "moved"},         {moveTo, "selected-again"},
        {mateButton, "mate-asks"},     {mate, "mate-chosen"},     {nursery, "offspring-placed"},
        {moveTo, "selected-to-fight"}, {killButton, "kill-asks"}, {victim, "victim-dead"}};
    for (const auto& [at, step] : steps) {
        frames.click(at);
        frames.run(RiseFrames);
        frames.saveBobbing(step);
    }

    // F5 alone, with Ctrl and with Shift: each a new world.
    const WindowEvent::Modifiers ways[] = {{}, {false, true, false, false}, {true, false, false, false}};
    for (int n = 1; n <= 3; ++n) {
        frames.press(WindowEvent::keyPressed(WindowEvent::Key::F5, ways[n - 1]));
        frames.run(RiseFrames);
        frames.save("new-world-" + std::to_string(n) + ".png");
    }
    return clicks && settings ? 0 : 1;
}

}  // namespace
}  // namespace veltrisa

int main(int argc, char* argv[]) {
    const std::optional<std::uint64_t> seed = argc == 3 ? veltrisa::seedFromText(argv[1]) : std::nullopt;
    if (!seed) {
        std::cerr << "usage: veltrisa_browser_frames SEED FOLDER\n";
        return 2;
    }
    try {
        return veltrisa::writeFrames(*seed, argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "veltrisa_browser_frames: " << error.what() << '\n';
        return 1;
    }
}
