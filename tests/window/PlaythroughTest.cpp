// A whole game played in the real window as a player plays it: the title
// click, a crowning, a selection, each of the panel's five buttons with its
// action (move, mate and place the offspring, kill, crown, cancel), F5 and
// the close button. The game is started with a known seed, so the test works
// out every world the game makes with the game's own world code, and checks
// each screen against a picture composed on the CPU from that world's draw
// lists: the board, the panel while a creature is selected, and the prompt
// in white at the top left while the game asks for something. The same game
// is then played with the keyboard alone, the pointer away from the window:
// the arrows (the keypad's with NumLock off and on among them) walk the
// cursor tile, Enter, Space, the digits and Esc do the rest, and the
// keyboard's own cursor and the panel's focus ring show on the screens.
#include "BuiltGame.h"
#include "WindowTestSupport.h"
#include "XHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/game/NewWorld.h"
#include "platform/WindowSettings.h"
#include "support/CpuCanvas.h"
#include "support/PlayPlan.h"
#include "view/BoardDraws.h"
#include "view/BoardProjection.h"
#include "view/FrameScene.h"
#include "view/PanelDraws.h"
#include "view/SpriteSheets.h"
#include "view/images/GameImages.h"
#include "world/CreatureGeneration.h"
#include "world/CreatureRoster.h"
#include "world/RandomSource.h"
#include "world/World.h"

namespace veltrisa {
namespace {

namespace xh = xharness;
using namespace std::chrono_literals;

constexpr int ScreenWidth = GamePictureWidth;
constexpr int ScreenHeight = GamePictureHeight;

// A press is held about as long as a person holds a mouse button.
constexpr xh::Milliseconds PressHold = 80ms;
// Software OpenGL on a busy two-core machine can be slow: screens are
// awaited frame by frame with room to spare, never slept for.
constexpr xh::Milliseconds ScreenTimeout = 30s;

constexpr xh::PixelPoint pixelPoint(testing::ScreenPoint point) { return xh::PixelPoint{point.x, point.y}; }
constexpr xh::PixelPoint MoveButton = pixelPoint(testing::MoveButtonCentre);
constexpr xh::PixelPoint MateButton = pixelPoint(testing::MateButtonCentre);
constexpr xh::PixelPoint KillButton = pixelPoint(testing::KillButtonCentre);
constexpr xh::PixelPoint CrownButton = pixelPoint(testing::CrownButtonCentre);
constexpr xh::PixelPoint CancelButton = pixelPoint(testing::CancelButtonCentre);

// Where the status line's letters can fall: the prompt at the window's top
// left, the life line on the panel's name plate. Only there may a frame
// differ from the composed picture, and only by the text's own colour.
constexpr xh::PixelRect PromptArea{0, 0, 600, 48};
constexpr xh::PixelRect LifeLineArea{286, 106, 242, 46};
constexpr xh::Rgba PromptInk{255, 255, 255, 255};
constexpr xh::Rgba LifeLineInk{59, 44, 17, 255};
// A line of 30-pixel letters covers hundreds of pixels wholly in its colour.
constexpr int LeastInk = 100;

using testing::CrownLife;
using testing::tileOf;
using Tile = testing::TilePos;

std::string describe(Tile t) { return "(" + std::to_string(t.x) + ", " + std::to_string(t.y) + ")"; }

xh::PixelPoint windowPointOf(Tile t) { return pixelPoint(testing::clickPointOf(t)); }

struct Art {
    GameImages images;
    MapPixels map;
};

std::unique_ptr<Art> loadArt() {
    auto art = std::make_unique<Art>();
    std::ostringstream messages;
    loadGameImages(art->images, std::filesystem::path(xh::SourceImagesFolder), messages);
    if (!messages.str().empty()) {
        return nullptr;
    }
    const RgbaImage& map = art->images.mapImage;
    art->map = MapPixels(static_cast<int>(map.width), static_cast<int>(map.height), map.pixels.data());
    return art;
}

// ---- The game the test expects ----------------------------------------

// The test looks at a board once it has risen into place.
void riseIntoPlace(World& world) { fillGrid(world.riseOffsets, RiseAtRest); }

// The worlds a seed makes, in the game's order: the one under the title,
// then the one the title click makes. The generator is left where the game
// leaves it, for the world F5 makes next.
struct SeededWorlds {
    std::unique_ptr<World> world = std::make_unique<World>();
    std::unique_ptr<SeededRandom> random;
};

SeededWorlds worldsOfSeed(std::uint64_t seed, const MapPixels& map) {
    SeededWorlds worlds;
    worlds.random = std::make_unique<SeededRandom>(seed);
    worlds.world->terrain.mapCopy = map;
    startNewWorld(*worlds.world, *worlds.random);  // start-up, under the title
    startNewWorld(*worlds.world, *worlds.random);  // the title click
    riseIntoPlace(*worlds.world);
    return worlds;
}

// What the window must show besides the text: the expected world's board,
// with the cursor and the range, and the panel when a creature is selected.
struct ExpectedScreen {
    World* world = nullptr;
    bool rangeShown = false;
    Tile rangeCentre;
    bool panelShown = false;
    // The keyboard's look: its cursor on the cursor tile, and the ring
    // around the panel's focused button.
    bool keyboardLook = false;
    int panelFocus = 0;
};

xh::RgbaImage toRgbaImage(const RgbaImage& picture) {
    xh::RgbaImage image(static_cast<int>(picture.width), static_cast<int>(picture.height));
    std::copy(picture.pixels.begin(), picture.pixels.end(), image.pixels.begin());
    return image;
}

// The crowns bob with the game's clock, which the test cannot know, so there
// is one picture for each whole-pixel height of the bob (all crowns bob
// together); the frame must be one of them. Drawing the board clamps dead
// lives to 0, as the game's frame does.
std::vector<xh::RgbaImage> composeScreens(const ExpectedScreen& screen, const Art& art) {
    World& world = *screen.world;
    // The latch is armed whenever the test looks: every press has been released.
    const BoardOverlay overlay{true, screen.rangeShown, screen.rangeCentre.x, screen.rangeCentre.y,
                               screen.keyboardLook};
    auto board = std::make_unique<BoardDrawList>();
    drawBoard(world, overlay, 0.0F, *board);  // at time 0 the crowns sit level
    auto scene = std::make_unique<FrameScene>();
    InfoPanel::draw(screen.panelShown,
                    recordAt(world.roster, world.creatures, world.terrain.cursorX, world.terrain.cursorY), scene->panel,
                    scene->portrait);
    InfoPanel::drawFocusMark(screen.panelShown && screen.keyboardLook, screen.panelFocus, scene->panelFocus);

    bool anyCrown = false;
    for (const SpriteDraw& d : *board) anyCrown = anyCrown || d.cell == terrainSprites.crownMarker;
    const int largestBob = anyCrown ? testing::LargestCrownBob : 0;

    std::vector<xh::RgbaImage> screens;
    for (int bob = -largestBob; bob <= largestBob; ++bob) {
        testing::moveCrowns(*board, bob, scene->board);
        screens.push_back(toRgbaImage(testing::paintOnCpu(art.images, *scene)));
    }
    return screens;
}

// The frame against the picture, the text area (if any) left out.
xh::ImageDifference differenceOutside(const xh::RgbaImage& expected, const xh::RgbaImage& frame,
                                      const std::optional<xh::PixelRect>& textArea) {
    if (!textArea) return xh::compareImages(expected, frame);
    xh::RgbaImage masked = frame;
    for (int y = textArea->top; y < textArea->top + textArea->height; ++y) {
        for (int x = textArea->left; x < textArea->left + textArea->width; ++x) {
            masked.set(x, y, expected.at(x, y));
        }
    }
    return xh::compareImages(expected, masked);
}

struct TextInk {
    int changed = 0;      // pixels of the area the text changed
    int inItsColour = 0;  // of those, the ones wholly in the text's colour
    int foreign = 0;      // of those, the ones that cannot be the text's: darker (white ink) or lighter (dark ink)
};

// What the text did to its area. Anti-aliased letters blend their colour
// into what is under them, so a white prompt only ever lightens a pixel.
TextInk inkIn(const xh::RgbaImage& expected, const xh::RgbaImage& frame, const xh::PixelRect& area, xh::Rgba ink) {
    TextInk found;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            const xh::Rgba under = expected.at(x, y);
            const xh::Rgba seen = frame.at(x, y);
            if (seen == under) continue;
            ++found.changed;
            if (seen == ink) ++found.inItsColour;
            const auto between = [](int from, int to, int value) {
                return from <= to ? value >= from - 1 && value <= to + 1 : value <= from + 1 && value >= to - 1;
            };
            if (!between(under.r, ink.r, seen.r) || !between(under.g, ink.g, seen.g) ||
                !between(under.b, ink.b, seen.b)) {
                ++found.foreign;
            }
        }
    }
    return found;
}

xh::RgbaImage cropOf(const xh::RgbaImage& image, const xh::PixelRect& area) {
    xh::RgbaImage part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            part.set(x, y, image.at(area.left + x, area.top + y));
        }
    }
    return part;
}

std::string describe(const xh::ImageDifference& difference) {
    if (difference.identical()) return "identical";
    std::ostringstream text;
    text << difference.differingPixels << " pixels differ, the first at (" << difference.first->x << ", "
         << difference.first->y << "), all within " << difference.bounds->width << "x" << difference.bounds->height
         << " at (" << difference.bounds->left << ", " << difference.bounds->top << ")";
    return text.str();
}

// ---- Playing ------------------------------------------------------------

class Playthrough : public ::testing::Test {
protected:
    void SetUp() override {
        art_ = loadArt();
        ASSERT_TRUE(art_) << "the game's images are not in " << xh::SourceImagesFolder;
        // The first seed whose second world offers the plan; the game makes
        // the same worlds from it as the test does.
        for (std::uint64_t seed = 1; seed <= 2000 && !plan_; ++seed) {
            SeededWorlds worlds = worldsOfSeed(seed, art_->map);
            plan_ = testing::findPlayPlan(*worlds.world);
            if (plan_) {
                seed_ = seed;
                worlds_ = std::move(worlds);
            }
        }
        ASSERT_TRUE(plan_) << "no seed up to 2000 gives a world to play the whole game in";
        const Creature& actor = worlds_.world->roster.slots[plan_->actor];
        std::cout << "seed " << seed_ << ": the actor in slot " << plan_->actor << " (species " << actor.species
                  << ", life " << actor.life << ") on " << describe(plan_->home) << " moves to "
                  << describe(plan_->moveTo) << ", mates with slot " << plan_->mate << ", places the offspring on "
                  << describe(plan_->nursery) << " and kills slot " << plan_->victim << '\n';

        session_ = xh::startBuiltGame(seed_);
    }

    void TearDown() override { xh::printGameOutputIfFailed(session_.get()); }

    xh::WindowDriver& window() { return session_->window(); }
    World& world() { return *worlds_.world; }
    Creature& slot(int index) { return world().roster.slots[index]; }
    Creature& actor() { return slot(plan_->actor); }

    void clickAt(xh::PixelPoint point) {
        window().movePointer(point.x, point.y);
        window().click(PressHold);
    }
    void clickTile(Tile t) { clickAt(windowPointOf(t)); }

    // The board cursor follows every click on a tile.
    void cursorTo(Tile t) {
        world().terrain.cursorX = t.x;
        world().terrain.cursorY = t.y;
    }
    Tile cursor() { return Tile{world().terrain.cursorX, world().terrain.cursorY}; }

    // What each action does to the world the test expects.
    void crown(Creature& c) {
        c.crowned = 1;
        c.life += CrownLife;  // a dead creature's from the 0 its death left it at
    }
    void moveActorTo(Tile t) {
        actor().x = t.x;
        actor().y = t.y;
        actor().life -= 1;
        rebuildGrids(world().roster, world().creatures);
    }
    // Mating costs the actor 1 life; the offspring waits to be placed.
    Creature mateActor() {
        const Creature selected = actor();
        actor().life -= 1;
        return makeOffspring(slot(plan_->mate), selected);
    }
    void placeOffspring(const Creature& offspring, Tile t) {
        ASSERT_TRUE(addCreatureCopy(world().roster, offspring, t.x, t.y));
        actor().life -= 1;
        rebuildGrids(world().roster, world().creatures);
    }
    // One blow each; the plan's victim dies of it and the actor lives.
    void fightVictim() {
        Creature& victim = slot(plan_->victim);
        victim.life -= actor().traits[FightTrait];
        actor().life -= victim.traits[FightTrait];
        ASSERT_LT(victim.life, 1);
        ASSERT_GE(actor().life, 1);
    }

    // Waits until the window shows the expected screen, with `ink` in
    // `textArea` if given and no text anywhere else; saves the frame as the
    // step's screenshot (and, when it never comes, the nearest expected
    // picture beside the last frame). Returns the frame.
    std::optional<xh::RgbaImage> expectScreen(const std::string& step, const std::optional<xh::PixelRect>& textArea,
                                              xh::Rgba ink = PromptInk) {
        SCOPED_TRACE(step);
        std::ostringstream name;
        name << '-' << std::setw(2) << std::setfill('0') << ++stepNumber_ << '-' << step;
        const std::vector<xh::RgbaImage> screens = composeScreens(screen_, *art_);

        const xh::RgbaImage* matched = nullptr;
        const auto showsExpected = [&](const xh::RgbaImage& frame) {
            for (const xh::RgbaImage& expected : screens) {
                if (differenceOutside(expected, frame, textArea).identical()) {
                    matched = &expected;
                    return true;
                }
            }
            return false;
        };
        const std::optional<xh::RgbaImage> frame = xh::waitForFrame(window(), showsExpected, ScreenTimeout);
        if (!frame) {
            const xh::RgbaImage last = window().grab();
            const xh::RgbaImage* nearest = &screens.front();
            for (const xh::RgbaImage& expected : screens) {
                if (differenceOutside(expected, last, textArea).differingPixels <
                    differenceOutside(*nearest, last, textArea).differingPixels) {
                    nearest = &expected;
                }
            }
            xh::savePng(last, xh::testOutputPath(name.str() + ".png"));
            xh::savePng(*nearest, xh::testOutputPath(name.str() + "-expected.png"));
            ADD_FAILURE() << "the window never showed the expected screen; at the end "
                          << describe(differenceOutside(*nearest, last, textArea));
            return std::nullopt;
        }
        xh::savePng(*frame, xh::testOutputPath(name.str() + ".png"));
        if (textArea) {
            const TextInk text = inkIn(*matched, *frame, *textArea, ink);
            std::cout << step << ": the text changed " << text.changed << " pixels, " << text.inItsColour
                      << " wholly in its colour\n";
            EXPECT_GE(text.inItsColour, LeastInk) << "no " << ink << " text at the expected place";
            EXPECT_EQ(text.foreign, 0) << "pixels in the text area that the text's colour cannot make";
        }
        return frame;
    }

    std::unique_ptr<Art> art_;
    std::uint64_t seed_ = 0;
    std::optional<testing::PlayPlan> plan_;
    SeededWorlds worlds_;
    std::unique_ptr<xh::GameSession> session_;
    ExpectedScreen screen_;
    int stepNumber_ = 0;
};

TEST_F(Playthrough, EveryStateAndActionShowsOnScreenAsTheWorldSays) {
    const testing::PlayPlan& plan = *plan_;
    screen_.world = &world();
    const xh::RgbaImage title = xh::loadPng(xh::SourceImagesFolder + "/veltrisa.png");
    const auto showsTitle = [&](const xh::RgbaImage& frame) { return xh::compareImages(title, frame).identical(); };
    ASSERT_TRUE(xh::waitForFrame(window(), showsTitle, ScreenTimeout)) << "the title never showed";

    // The title click: the world the test computed, and the crowning prompt.
    clickAt({400, 240});
    const auto firstBoard = expectScreen("title-click-asks-for-a-crowning", PromptArea);
    ASSERT_TRUE(firstBoard);
    EXPECT_GT(xh::compareImages(title, *firstBoard).differingPixels, 200000U) << "the title is still there";

    clickTile(plan.home);
    crown(actor());
    cursorTo(plan.home);
    ASSERT_TRUE(expectScreen("crowned", std::nullopt));

    // Selecting shows the panel; each button then hides it. The life line
    // always names the actor, so it reads the same for the same life and
    // differently for another: the life the window shows is the one expected.
    std::vector<std::pair<int, xh::RgbaImage>> lifeLinesSeen;
    const auto checkLifeLine = [&](const xh::RgbaImage& frame, const std::string& step) {
        SCOPED_TRACE(step);
        const xh::RgbaImage line = cropOf(frame, LifeLineArea);
        for (const auto& [life, seen] : lifeLinesSeen) {
            EXPECT_EQ(xh::compareImages(seen, line).identical(), life == actor().life)
                << "the life line for life " << actor().life << " against the one for life " << life;
        }
        lifeLinesSeen.emplace_back(actor().life, line);
    };
    const auto showsSelection = [&](const std::string& step) {
        cursorTo(tileOf(actor()));
        screen_.panelShown = true;
        const std::optional<xh::RgbaImage> frame = expectScreen(step, LifeLineArea, LifeLineInk);
        if (frame) checkLifeLine(*frame, step);
        return frame.has_value();
    };
    const auto select = [&](const std::string& step) {
        clickTile(tileOf(actor()));
        return showsSelection(step);
    };
    const auto press = [&](xh::PixelPoint button, const std::string& step, bool rangeShown) {
        clickAt(button);
        screen_.panelShown = false;
        screen_.rangeShown = rangeShown;
        screen_.rangeCentre = tileOf(actor());
        return expectScreen(step, PromptArea).has_value();
    };

    // Move: the actor stands on its new tile; its old tile shows bare terrain.
    ASSERT_TRUE(select("selected"));
    ASSERT_TRUE(press(MoveButton, "move-asks-for-a-tile", false));
    clickTile(plan.moveTo);
    moveActorTo(plan.moveTo);
    cursorTo(plan.moveTo);
    ASSERT_TRUE(expectScreen("moved", std::nullopt));

    // Mate, then place the offspring, born crowned, on the nursery tile.
    ASSERT_TRUE(select("selected-to-mate"));
    ASSERT_TRUE(press(MateButton, "mate-asks-for-a-mate", true));
    clickTile(tileOf(slot(plan.mate)));
    const Creature offspring = mateActor();
    cursorTo(tileOf(slot(plan.mate)));
    ASSERT_TRUE(expectScreen("mated-asks-for-a-place", PromptArea));
    clickTile(plan.nursery);
    ASSERT_NO_FATAL_FAILURE(placeOffspring(offspring, plan.nursery));
    cursorTo(plan.nursery);
    screen_.rangeShown = false;
    ASSERT_TRUE(expectScreen("offspring-placed", std::nullopt));

    // Kill: one blow leaves the victim dead under its marker.
    ASSERT_TRUE(select("selected-to-fight"));
    ASSERT_TRUE(press(KillButton, "kill-asks-for-a-victim", true));
    clickTile(tileOf(slot(plan.victim)));
    ASSERT_NO_FATAL_FAILURE(fightVictim());
    cursorTo(tileOf(slot(plan.victim)));
    screen_.rangeShown = false;
    ASSERT_TRUE(expectScreen("victim-dead", std::nullopt));

    // Crown from the panel: the dead victim comes back, crowned.
    ASSERT_TRUE(select("selected-to-crown"));
    ASSERT_TRUE(press(CrownButton, "crown-asks-for-a-creature", false));
    clickTile(tileOf(slot(plan.victim)));
    crown(slot(plan.victim));
    cursorTo(tileOf(slot(plan.victim)));
    ASSERT_TRUE(expectScreen("victim-crowned-back", std::nullopt));

    // A tap too quick for any frame to see the button down still selects;
    // Cancel then hides the panel and asks for nothing.
    const xh::PixelPoint actorPoint = windowPointOf(tileOf(actor()));
    window().movePointer(actorPoint.x, actorPoint.y);
    window().instantClick();
    ASSERT_TRUE(showsSelection("selected-by-a-tap"));
    clickAt(CancelButton);
    screen_.panelShown = false;
    const auto beforeNewWorld = expectScreen("cancelled", std::nullopt);
    ASSERT_TRUE(beforeNewWorld);

    // F5: the next world of the same seed rises in.
    window().focus();
    window().pressKey("F5");
    startNewWorld(world(), *worlds_.random);
    riseIntoPlace(world());
    const auto newWorld = expectScreen("new-world-after-F5", std::nullopt);
    ASSERT_TRUE(newWorld);
    EXPECT_GT(xh::compareImages(*beforeNewWorld, *newWorld).differingPixels, 20000U)
        << "the board hardly changed after F5";

    window().requestClose();
    const std::optional<xh::ExitStatus> status = session_->process().waitForExit(10s);
    ASSERT_TRUE(status.has_value()) << "still running after the close request";
    EXPECT_TRUE(status->exitedWith(0)) << status->describe();
}

// The four arrows by the keys that send them: up (towards the upper right),
// right, down, left.
struct ArrowKeys {
    const char* up;
    const char* right;
    const char* down;
    const char* left;
};
constexpr ArrowKeys Arrows{"Up", "Right", "Down", "Left"};
constexpr ArrowKeys KeypadNumLockOff{"KP_Up", "KP_Right", "KP_Down", "KP_Left"};
constexpr ArrowKeys KeypadNumLockOn{"KP_8", "KP_6", "KP_2", "KP_4"};

TEST_F(Playthrough, TheSameGameByKeyboardAloneShowsTheKeyboardsCursorAndFocus) {
    const testing::PlayPlan& plan = *plan_;
    screen_.world = &world();
    const xh::RgbaImage title = xh::loadPng(xh::SourceImagesFolder + "/veltrisa.png");
    const auto showsTitle = [&](const xh::RgbaImage& frame) { return xh::compareImages(title, frame).identical(); };
    ASSERT_TRUE(xh::waitForFrame(window(), showsTitle, ScreenTimeout)) << "the title never showed";

    // The pointer waits off the window; the keys go to the window that has
    // the focus.
    const xh::WindowGeometry where = window().geometry();
    window().movePointer(-where.x, -where.y);
    window().focus();
    const auto key = [&](const char* name) { window().pressKey(name); };
    // One arrow a tile, Up and Down along the board's x, Right and Left
    // along its y.
    const auto walkTo = [&](Tile to, const ArrowKeys& keys) {
        while (cursor().x != to.x || cursor().y != to.y) {
            Tile next = cursor();
            const char* arrow = nullptr;
            if (next.x != to.x) {
                arrow = next.x < to.x ? keys.up : keys.down;
                next.x += next.x < to.x ? 1 : -1;
            } else {
                arrow = next.y < to.y ? keys.right : keys.left;
                next.y += next.y < to.y ? 1 : -1;
            }
            key(arrow);
            cursorTo(next);
        }
    };

    // Enter on the title: the world the test computed, the crowning prompt,
    // and the keyboard's cursor on the first tile.
    key("KP_Enter");
    screen_.keyboardLook = true;
    ASSERT_TRUE(expectScreen("title-enter-asks-for-a-crowning", PromptArea));

    // A held arrow repeats and stops at the board's edge.
    const bool towardsUp = cursor().x < BoardSize / 2;
    window().holdKey(towardsUp ? "Up" : "Down");
    cursorTo(Tile{towardsUp ? BoardSize - 1 : 0, cursor().y});
    const bool reachedEdge = expectScreen("held-arrow-reaches-the-edge", PromptArea).has_value();
    window().releaseKey(towardsUp ? "Up" : "Down");
    ASSERT_TRUE(reachedEdge);

    walkTo(plan.home, Arrows);
    key("Return");
    crown(actor());
    ASSERT_TRUE(expectScreen("crowned", std::nullopt));

    const auto select = [&](const std::string& step) {
        ASSERT_EQ(cursor().x, tileOf(actor()).x);
        ASSERT_EQ(cursor().y, tileOf(actor()).y);
        key("space");
        screen_.panelShown = true;
        screen_.panelFocus = 0;  // Move has the focus whenever the panel opens
        ASSERT_TRUE(expectScreen(step, LifeLineArea, LifeLineInk));
    };
    const auto panelButton = [&](const char* keyName, const std::string& step, bool rangeShown) {
        key(keyName);
        screen_.panelShown = false;
        screen_.rangeShown = rangeShown;
        screen_.rangeCentre = tileOf(actor());
        ASSERT_TRUE(expectScreen(step, PromptArea));
    };

    // Move: Enter presses the focused button, Move.
    ASSERT_NO_FATAL_FAILURE(select("selected"));
    ASSERT_NO_FATAL_FAILURE(panelButton("Return", "enter-on-move-asks-for-a-tile", false));
    walkTo(plan.moveTo, KeypadNumLockOff);
    key("Return");
    moveActorTo(plan.moveTo);
    ASSERT_TRUE(expectScreen("moved", std::nullopt));

    // Mate by its number, then place the offspring. Esc leaves the question
    // of its tile as it is: the arrow after it still walks the cursor under
    // the same prompt.
    ASSERT_NO_FATAL_FAILURE(select("selected-to-mate"));
    ASSERT_NO_FATAL_FAILURE(panelButton("2", "2-asks-for-a-mate", true));
    walkTo(tileOf(slot(plan.mate)), Arrows);
    key("Return");
    const Creature offspring = mateActor();
    ASSERT_TRUE(expectScreen("mated-asks-for-a-place", PromptArea));
    key("Escape");
    key("Num_Lock");  // the keypad's digits from here on
    ASSERT_TRUE(window().numLockOn());
    walkTo(plan.nursery, KeypadNumLockOn);
    ASSERT_TRUE(expectScreen("escape-leaves-the-offspring-waiting", PromptArea));
    key("Return");
    ASSERT_NO_FATAL_FAILURE(placeOffspring(offspring, plan.nursery));
    screen_.rangeShown = false;
    ASSERT_TRUE(expectScreen("offspring-placed", std::nullopt));

    // Kill: the focus walks right to it, and Enter presses it.
    walkTo(tileOf(actor()), Arrows);
    ASSERT_NO_FATAL_FAILURE(select("selected-to-fight"));
    key("Right");
    key("Right");
    screen_.panelFocus = 2;
    ASSERT_TRUE(expectScreen("focus-on-kill", LifeLineArea, LifeLineInk));
    ASSERT_NO_FATAL_FAILURE(panelButton("Return", "enter-on-kill-asks-for-a-victim", true));
    walkTo(tileOf(slot(plan.victim)), Arrows);
    key("Return");
    ASSERT_NO_FATAL_FAILURE(fightVictim());
    screen_.rangeShown = false;
    ASSERT_TRUE(expectScreen("victim-dead", std::nullopt));

    // Crown by its number: the dead victim comes back, crowned.
    walkTo(tileOf(actor()), Arrows);
    ASSERT_NO_FATAL_FAILURE(select("selected-to-crown"));
    ASSERT_NO_FATAL_FAILURE(panelButton("4", "4-asks-for-a-creature", false));
    walkTo(tileOf(slot(plan.victim)), Arrows);
    key("Return");
    crown(slot(plan.victim));
    ASSERT_TRUE(expectScreen("victim-crowned-back", std::nullopt));

    // Esc closes the panel.
    walkTo(tileOf(actor()), Arrows);
    ASSERT_NO_FATAL_FAILURE(select("selected-again"));
    key("Escape");
    screen_.panelShown = false;
    const auto beforeNewWorld = expectScreen("escape-closes-the-panel", std::nullopt);
    ASSERT_TRUE(beforeNewWorld);

    // N: the next world of the same seed rises in.
    key("n");
    startNewWorld(world(), *worlds_.random);
    riseIntoPlace(world());
    const auto newWorld = expectScreen("new-world-after-N", std::nullopt);
    ASSERT_TRUE(newWorld);
    EXPECT_GT(xh::compareImages(*beforeNewWorld, *newWorld).differingPixels, 20000U)
        << "the board hardly changed after N";
}

}  // namespace
}  // namespace veltrisa
