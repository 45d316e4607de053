// The real window as X and OpenGL see it: what the game asked for when it
// opened it (a fixed 800 by 480 window titled "Veltrisa" with a title bar
// and a close button, a 24-bit depth and 8-bit stencil buffer, no
// multisampling), and F5 with any modifier making a new world.
#include "BuiltGame.h"
#include "GameDriving.h"
#include "WindowTestSupport.h"
#include "XHarness.h"
#include "platform/WindowSettings.h"

#include <gtest/gtest.h>

#include <vector>

using namespace veltrisa::xharness;
using veltrisa::GamePictureHeight;
using veltrisa::GamePictureWidth;

namespace {

class OpenedWindow : public ::testing::Test {
protected:
    void SetUp() override { session = startBuiltGame(); }
    void TearDown() override { printGameOutputIfFailed(session.get()); }

    std::unique_ptr<GameSession> session;
};

TEST_F(OpenedWindow, IsATitledFixedSizeWindowWithAClosingFrameAndNoResizing) {
    WindowDriver& window = session->window();
    EXPECT_EQ(window.title(), "Veltrisa");
    const WindowGeometry where = window.geometry();
    EXPECT_EQ(where.width, GamePictureWidth);
    EXPECT_EQ(where.height, GamePictureHeight);

    const WindowManagerHints hints = window.managerHints();
    ASSERT_TRUE(hints.minimumSize && hints.maximumSize) << "no size range: the window manager may resize it";
    EXPECT_EQ(hints.minimumSize->x, GamePictureWidth);
    EXPECT_EQ(hints.minimumSize->y, GamePictureHeight);
    EXPECT_EQ(hints.maximumSize->x, GamePictureWidth);
    EXPECT_EQ(hints.maximumSize->y, GamePictureHeight);

    ASSERT_TRUE(hints.motifFunctions && hints.motifDecorations) << "no Motif hints: the frame is the desktop's default";
    EXPECT_TRUE(*hints.motifFunctions & motif::FunctionClose) << "no close button";
    EXPECT_TRUE(*hints.motifFunctions & motif::FunctionMove);
    EXPECT_FALSE(*hints.motifFunctions & motif::FunctionResize);
    EXPECT_FALSE(*hints.motifFunctions & motif::FunctionMaximize);
    EXPECT_TRUE(*hints.motifDecorations & motif::DecorationTitle) << "no title bar";
    EXPECT_FALSE(*hints.motifDecorations & motif::DecorationResizeHandles);
    EXPECT_FALSE(*hints.motifDecorations & motif::DecorationMaximize);
}

TEST_F(OpenedWindow, DrawsThroughADoubleBufferedGlVisualWithDepthAndStencilAndNoMultisampling) {
    const GlVisualConfig gl = session->window().glVisual();
    EXPECT_TRUE(gl.supportsGl);
    EXPECT_TRUE(gl.doubleBuffered);
    EXPECT_EQ(gl.colourBits, 24);
    EXPECT_EQ(gl.depthBits, 24);
    EXPECT_EQ(gl.stencilBits, 8);
    EXPECT_EQ(gl.samples, 0);
}

TEST_F(OpenedWindow, F5WithAnyModifierMakesANewWorldOutsideTheTitle) {
    WindowDriver& window = session->window();
    ASSERT_TRUE(leaveTitle(window));
    const std::vector<std::vector<Modifier>> held = {
        {}, {Modifier::Shift}, {Modifier::Control}, {Modifier::Alt}, {Modifier::Shift, Modifier::Control}};
    for (const std::vector<Modifier>& modifiers : held) {
        SCOPED_TRACE(::testing::Message() << modifiers.size() << " modifiers, the first "
                                          << (modifiers.empty() ? -1 : static_cast<int>(modifiers[0])));
        // Wait for the board to settle, so that only a new world changes it.
        ASSERT_TRUE(pictureSettles(window));
        EXPECT_TRUE(newWorldRedraws(window, modifiers));
    }
    expectCleanExitOnClose(*session);
}

}  // namespace
