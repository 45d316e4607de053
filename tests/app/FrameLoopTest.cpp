// The frame loop between the platform and the game: each frame runs on the
// events taken since the last one and is painted at the crown clock's time,
// which neither the title click nor any number of new worlds restarts: every
// crown drawn bobs 6 * sin(3t) pixels about its creature, t on that clock.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>

#include "app/game/Game.h"
#include "app/game/NewWorld.h"
#include "app/loop/FrameLoop.h"
#include "platform/CrownClock.h"
#include "support/RecordingCanvas.h"
#include "view/BoardProjection.h"
#include "view/SpriteSheets.h"
#include "view/StatusText.h"
#include "world/RandomSource.h"

namespace veltrisa {
namespace {

class SetCrownClock final : public CrownClock {
public:
    double seconds() const override { return now; }
    double now = 0.0;
};

// The board's sprites as the canvas got them: each sprite's top-left corner
// and the sheet texel it starts from.
struct DrawnSprite {
    float x;
    float y;
    int u;
    int v;
};

bool isCell(const DrawnSprite& sprite, const SheetCell& cell) { return sprite.u == cell.left && sprite.v == cell.top; }

bool isSpeciesCell(const DrawnSprite& sprite) {
    for (const SheetCell& cell : speciesSprites) {
        if (isCell(sprite, cell)) return true;
    }
    return false;
}

class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoopTest() {
        textures.tileSheet = canvas.addTexture(RgbaImage(256, 256));
        startNewWorld(game.world, random);
    }

    // Only slot 0's creature wears a crown.
    void crownOnlyTheFirstCreature() {
        for (Creature& c : game.world.roster.slots) c.crowned = 0;
        game.world.roster.slots[0].crowned = 1;
        game.world.roster.slots[0].life = 5;
    }

    // How far above (negative) or below its creature the one crown was
    // drawn in the frame just painted; nothing when none was drawn.
    std::optional<float> drawnCrownOffset() const {
        const testing::RecordingCanvas::Draw* board = nullptr;
        for (const auto& draw : canvas.draws) {
            if (draw.texture.index == textures.tileSheet.index) {
                board = &draw;
                break;
            }
        }
        if (board == nullptr) return std::nullopt;
        std::optional<DrawnSprite> creature;
        for (std::size_t i = 0; i + 6 <= board->vertices.size(); i += 6) {
            const Vertex& corner = board->vertices[i];
            const DrawnSprite sprite{corner.x, corner.y, static_cast<int>(corner.u), static_cast<int>(corner.v)};
            if (isSpeciesCell(sprite)) creature = sprite;
            if (isCell(sprite, terrainSprites.crownMarker)) {
                EXPECT_TRUE(creature && creature->x == sprite.x) << "a crown drawn without its creature";
                return creature ? std::optional<float>(sprite.y - creature->y) : std::nullopt;
            }
        }
        return std::nullopt;
    }

    // One frame painted at `time` on the clock, after `events`.
    void frameAt(float time, std::initializer_list<WindowEvent> events = {}) {
        clock.now = time;
        for (const WindowEvent& event : events) {
            loop.take(event);
        }
        const bool goesOn = loop.runAndDrawFrame(canvas);
        EXPECT_EQ(goesOn, !game.quitRequested);
    }

    // A press and release at (x, y) between two frames, read by the frame at `time`.
    void clickAt(float time, int x, int y) {
        frameAt(time, {WindowEvent::buttonPressed(WindowEvent::Button::Left, x, y),
                       WindowEvent::buttonReleased(WindowEvent::Button::Left, x, y)});
    }

    void expectCrownBobAt(float time) {
        const std::optional<float> offset = drawnCrownOffset();
        ASSERT_TRUE(offset.has_value()) << "no crown drawn at " << time << " s";
        EXPECT_NEAR(*offset, 6.0 * std::sin(3.0 * time), 1e-3) << "at " << time << " s on the crown clock";
    }

    Game game;
    SeededRandom random{12345};
    SetCrownClock clock;
    testing::RecordingCanvas canvas;
    SceneTextures textures;
    FrameLoop loop{game, random, clock, textures};
};

TEST_F(FrameLoopTest, CrownsBobOnTheClockThroughTheTitleClickAndEveryNewWorld) {
    float time = 0.5F;
    crownOnlyTheFirstCreature();
    frameAt(time);
    expectCrownBobAt(time);
    ASSERT_EQ(game.state, StateTitle);
    frameAt(time += 0.25F, {WindowEvent::buttonPressed(WindowEvent::Button::Left, 400, 240),
                            WindowEvent::buttonReleased(WindowEvent::Button::Left, 400, 240)});
    ASSERT_NE(game.state, StateTitle) << "the title click did not start the game";

    const KeyModifiers none{};
    const KeyModifiers control{false, true, false, false};
    for (int world = 0; world < 40; ++world) {
        SCOPED_TRACE(::testing::Message() << "new world " << world);
        frameAt(time += 0.125F, {WindowEvent::keyPressed(WindowEvent::Key::F5, world % 2 ? control : none)});
        ASSERT_EQ(game.state, StateBrowse);
        crownOnlyTheFirstCreature();
        // Times a restarted clock could not give: the crown's bob is never
        // back at its start.
        frameAt(time += 0.3F);
        expectCrownBobAt(time);
    }
    EXPECT_FALSE(loop.finished());
}

TEST_F(FrameLoopTest, EveryFrameIsPaintedWithOneDrawCallForEachPartShown) {
    frameAt(0.0F);
    EXPECT_EQ(canvas.draws.size(), 2U) << "the title: the board and the title picture";
    clickAt(0.1F, 400, 240);
    frameAt(0.2F);
    EXPECT_EQ(canvas.draws.size(), 2U) << "the crown prompt: the board and the status line";

    const Creature& first = game.world.roster.slots[0];
    const int x = tileScreenX(first.x, first.y) + 32;
    const int y = tileBaseLine(first.x, first.y) + 32;
    clickAt(0.3F, x, y);  // crowned
    frameAt(0.35F);       // the button seen up: the latch is armed again
    clickAt(0.4F, x, y);  // selected
    frameAt(0.5F);
    ASSERT_EQ(game.state, StateSelected);
    ASSERT_EQ(canvas.draws.size(), 4U) << "the board, the panel with its bars, the portrait and the life line";
    EXPECT_EQ(canvas.draws[0].texture.index, textures.tileSheet.index);
    EXPECT_EQ(canvas.draws[0].vertices.size() % 6, 0U);
    EXPECT_EQ(canvas.draws[1].vertices.size(), 21U * 6) << "the panel and ten bars of two pieces";
    EXPECT_EQ(canvas.draws[2].vertices.size(), 6U) << "one portrait";
    for (const Vertex& corner : canvas.draws[3].vertices) {
        EXPECT_EQ(corner.colour, LifeLineColour);
    }
    EXPECT_EQ(canvas.clears.back(), (Rgba{0, 0, 0, 255}));
}

// The keys alone play through the loop: Enter starts the game, the arrows
// and Enter select, and the panel then shows its focus ring as one more
// draw from the tile sheet; the loop says each step in words.
TEST_F(FrameLoopTest, TheKeysPlayThroughTheLoopWhichSaysWhatItShows) {
    using Key = WindowEvent::Key;
    frameAt(0.0F, {WindowEvent::keyPressed(Key::Enter), WindowEvent::keyReleased(Key::Enter)});
    ASSERT_EQ(game.state, StateCrown);
    ASSERT_NE(loop.screenText(), nullptr);
    EXPECT_STREQ(loop.screenText()->status, "Select a creature to crown.");
    EXPECT_STREQ(loop.screenText()->sentence, "New world.");

    // Walk the cursor onto the first creature, then crown and select it.
    const Creature first = game.world.roster.slots[0];
    for (int step = 0; step < first.x; ++step) frameAt(0.1F, {WindowEvent::keyPressed(Key::Up)});
    for (int step = 0; step < first.y; ++step) frameAt(0.1F, {WindowEvent::keyPressed(Key::Right)});
    EXPECT_EQ(loop.screenText()->cursorRow, 12 - first.x);
    EXPECT_EQ(loop.screenText()->cursorColumn, first.y + 1);
    frameAt(0.2F, {WindowEvent::keyPressed(Key::Enter)});
    frameAt(0.3F, {WindowEvent::keyReleased(Key::Enter), WindowEvent::keyPressed(Key::Enter)});
    ASSERT_EQ(game.state, StateSelected);
    frameAt(0.4F);
    ASSERT_EQ(canvas.draws.size(), 5U) << "the board, the panel, the portrait, the focus ring and the life line";
    EXPECT_EQ(canvas.draws[3].texture.index, textures.tileSheet.index);
    EXPECT_EQ(canvas.draws[3].vertices.size(), 6U) << "one ring";
    EXPECT_TRUE(loop.screenText()->panelShown);
}

TEST_F(FrameLoopTest, CloseEndsTheLoopAfterTheFrameThatReadIt) {
    frameAt(1.0F);
    EXPECT_FALSE(loop.finished());
    loop.take(WindowEvent::closeRequested());
    EXPECT_FALSE(loop.finished()) << "the close is read by the next frame, not before";
    frameAt(2.0F);
    EXPECT_TRUE(loop.finished());
}

}  // namespace
}  // namespace veltrisa
