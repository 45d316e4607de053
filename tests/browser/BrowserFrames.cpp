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
//   keys.json              the same game played again in a new game of the
//                          seed by keys alone, step by step: each step's
//                          keys (as the page names them: "ArrowUp", "Enter",
//                          "Escape", "1" to "5", "n") and what the game says
//                          after them in words (its text twin): the status
//                          line, the cursor tile's name, the panel (shown,
//                          its focus, its buttons' names, the traits), the
//                          sentences said and the last of them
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
#include "platform/ScreenText.h"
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
using testing::TilePos;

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

    // A key pressed and let go, each in a frame of its own as a page's
    // keys come.
    void key(WindowEvent::Key key) {
        press(WindowEvent::keyPressed(key));
        press(WindowEvent::keyReleased(key));
    }

    const ScreenText& text() const {
        const ScreenText* text = loop_->screenText();
        if (text == nullptr) {
            throw std::runtime_error("the game keeps no text of what it shows");
        }
        return *text;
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

// A text as a JSON string.
std::string json(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The keys the page names, as the game's.
struct PageKeyName {
    const char* name;
    WindowEvent::Key key;
};
constexpr PageKeyName PageKeyNames[] = {
    {"ArrowUp", WindowEvent::Key::Up},     {"ArrowDown", WindowEvent::Key::Down},
    {"ArrowLeft", WindowEvent::Key::Left}, {"ArrowRight", WindowEvent::Key::Right},
    {"Enter", WindowEvent::Key::Enter},    {"Escape", WindowEvent::Key::Escape},
    {"1", WindowEvent::Key::Digit1},       {"2", WindowEvent::Key::Digit2},
    {"3", WindowEvent::Key::Digit3},       {"4", WindowEvent::Key::Digit4},
    {"5", WindowEvent::Key::Digit5},       {"n", WindowEvent::Key::N},
};

// The tile's row and column as the game numbers them from 1.
struct RowColumn {
    int row = 0;
    int column = 0;
};
RowColumn rowColumnOf(TilePos tile) { return RowColumn{ScreenText::BoardSide - tile.x, tile.y + 1}; }

// The whole game by keys: each step's keys, then what the game says.
class KeyGame {
public:
    KeyGame(Frames& frames, std::ostream& out) : frames_(&frames), out_(&out) { *out_ << "{\"steps\": ["; }
    ~KeyGame() { *out_ << "\n]}\n"; }
    KeyGame(const KeyGame&) = delete;
    KeyGame& operator=(const KeyGame&) = delete;

    // The arrows from the cursor tile to `to`, then the keys given.
    void step(const char* name, std::optional<TilePos> to, const std::vector<std::string>& keys) {
        std::vector<std::string> all;
        if (to) {
            const ScreenText& now = frames_->text();
            const RowColumn wanted = rowColumnOf(*to);
            for (int row = now.cursorRow; row != wanted.row; row += row < wanted.row ? 1 : -1) {
                all.push_back(row < wanted.row ? "ArrowDown" : "ArrowUp");
            }
            for (int column = now.cursorColumn; column != wanted.column; column += column < wanted.column ? 1 : -1) {
                all.push_back(column < wanted.column ? "ArrowRight" : "ArrowLeft");
            }
        }
        all.insert(all.end(), keys.begin(), keys.end());
        const std::uint32_t said = frames_->text().sentenceCount;
        for (const std::string& key : all) {
            frames_->key(keyNamed(key));
        }
        frames_->run(2);
        write(name, all, frames_->text().sentenceCount - said);
    }

private:
    static WindowEvent::Key keyNamed(const std::string& name) {
        for (const PageKeyName& named : PageKeyNames) {
            if (name == named.name) {
                return named.key;
            }
        }
        throw std::runtime_error("no key named " + name);
    }

    void write(const char* name, const std::vector<std::string>& keys, std::uint32_t said) {
        const ScreenText& text = frames_->text();
        std::ostream& out = *out_;
        out << (first_ ? "\n" : ",\n") << "  {\"name\": " << json(name) << ", \"keys\": [";
        for (std::size_t i = 0; i < keys.size(); ++i) {
            out << (i > 0 ? ", " : "") << json(keys[i]);
        }
        out << "],\n   \"status\": " << json(text.status)
            << ", \"cell\": " << json(text.cells[text.cursorRow - 1][text.cursorColumn - 1])
            << ",\n   \"panel\": " << (text.panelShown ? "true" : "false") << ", \"focus\": " << text.panelFocus
            << ", \"buttons\": [";
        for (int button = 0; button < ScreenText::ButtonCount; ++button) {
            out << (button > 0 ? ", " : "") << json(text.buttonNames[button]);
        }
        out << "], \"traits\": " << json(text.traits) << ",\n   \"said\": " << said
            << ", \"sentence\": " << json(text.sentence) << "}";
        first_ = false;
    }

    Frames* frames_;
    std::ostream* out_;
    bool first_ = true;
};

// The whole game of the clicks again, in a new game of the same seed, by
// keys alone; then the panel closed with Escape, and a new world with N.
void writeKeyGame(std::uint64_t seed, const fs::path& folder) {
    Frames frames(seed, folder);
    frames.run(RiseFrames);
    std::ofstream out(folder / "keys.json");
    KeyGame game(frames, out);
    game.step("start", std::nullopt, {"Enter"});
    frames.run(RiseFrames);
    const std::optional<testing::PlayPlan> plan = testing::findPlayPlan(frames.world());
    if (!plan) {
        throw std::runtime_error("seed " + std::to_string(seed) + "'s world has no play plan");
    }
    const World& world = frames.world();
    const TilePos mate = tileOf(world.roster.slots[plan->mate]);
    const TilePos victim = tileOf(world.roster.slots[plan->victim]);
    game.step("crown", plan->home, {"Enter"});
    game.step("select", std::nullopt, {"Enter"});
    game.step("move-asks", std::nullopt, {"Enter"});
    game.step("moved", plan->moveTo, {"Enter"});
    game.step("selected-again", std::nullopt, {"Enter"});
    game.step("mate-asks", std::nullopt, {"ArrowRight", "Enter"});
    game.step("mate-chosen", mate, {"Enter"});
    game.step("offspring-placed", plan->nursery, {"Enter"});
    game.step("selected-to-fight", plan->moveTo, {"Enter"});
    game.step("kill-asks", std::nullopt, {"3"});
    game.step("victim-dead", victim, {"Enter"});
    game.step("selected-to-crown", plan->moveTo, {"Enter"});
    game.step("crown-asks", std::nullopt, {"4"});
    game.step("crowned-again", std::nullopt, {"Enter"});
    game.step("selected-last", std::nullopt, {"Enter"});
    game.step("cancelled", std::nullopt, {"Escape"});
    game.step("new-world", std::nullopt, {"n"});
    frames.run(RiseFrames);
    game.step("risen", std::nullopt, {});
}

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
                                 "'s world has no creature to move next to a mate "
                                 "of its species and a victim");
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
    writeKeyGame(seed, folder);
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
