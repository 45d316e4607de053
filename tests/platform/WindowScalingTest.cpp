// What every backend shares about a window at a whole-number scale: the
// settings of the enlarged window, and window pixels read back as the game
// pixels they show.
#include <gtest/gtest.h>

#include <string>

#include "platform/WindowScaling.h"

namespace veltrisa {
namespace {

TEST(WindowScaling, WindowPixelsMapToTheGamePixelTheyShow) {
    struct Case {
        int windowPixel;
        int scale;
        int gamePixel;
    };
    const Case cases[] = {
        {0, 1, 0},   {799, 1, 799}, {-1, 1, -1}, {800, 1, 800},                   // scale 1: the same
        {0, 2, 0},   {1, 2, 0},     {2, 2, 1},   {1599, 2, 799}, {1600, 2, 800},  // scale 2: halved
        {-1, 2, -1}, {-2, 2, -1},   {-3, 2, -2},  // left of the window stays left of the picture
        {5, 3, 1},   {-1, 3, -1},   {-4, 3, -2}, {3199, 4, 799}, {-1, 4, -1},  // scales 3 and 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowPixel) + " at scale " + std::to_string(c.scale));
        EXPECT_EQ(toGamePixel(c.windowPixel, c.scale), c.gamePixel);
    }
}

TEST(WindowScaling, OnlyTheWindowSizeGrowsWithTheScale) {
    const WindowSettings doubled = windowSettingsAt(GameWindowSettings, 2);
    EXPECT_EQ(doubled.width, 1600U);
    EXPECT_EQ(doubled.height, 960U);
    WindowSettings rest = doubled;
    rest.width = GameWindowSettings.width;
    rest.height = GameWindowSettings.height;
    EXPECT_EQ(std::string(rest.title), GameWindowSettings.title);
    EXPECT_EQ(rest.frameRateLimit, GameWindowSettings.frameRateLimit);
    EXPECT_EQ(rest.depthBits, GameWindowSettings.depthBits);
    EXPECT_EQ(rest.resizable, GameWindowSettings.resizable);
    EXPECT_EQ(windowSettingsAt(GameWindowSettings, 1).width, GameWindowSettings.width);
}

TEST(WindowScaling, PointerEventsReachTheGameInGamePixelsAndOthersPassUnchanged) {
    using Button = WindowEvent::Button;
    const WindowEvent press = inGamePixels(WindowEvent::buttonPressed(Button::Left, 1599, 959), 2);
    EXPECT_EQ(press.kind, WindowEvent::Kind::ButtonPressed);
    EXPECT_EQ(press.button, Button::Left);
    EXPECT_EQ(press.x, 799);
    EXPECT_EQ(press.y, 479);

    const WindowEvent dragOut = inGamePixels(WindowEvent::pointerMoved(-1, 1920), 4);
    EXPECT_EQ(dragOut.x, -1);
    EXPECT_EQ(dragOut.y, 480);

    const WindowEvent key = inGamePixels(WindowEvent::keyPressed(WindowEvent::Key::F5, {true, false, false, false}), 3);
    EXPECT_EQ(key.kind, WindowEvent::Kind::KeyPressed);
    EXPECT_EQ(key.key, WindowEvent::Key::F5);
    EXPECT_TRUE(key.modifiers.shift);

    // A controller's direction is no position: full throw stays full throw.
    const WindowEvent stick =
        inGamePixels(WindowEvent::padDirection(1, WindowEvent::PadSource::LeftStick, 100, -100), 2);
    EXPECT_EQ(stick.x, 100);
    EXPECT_EQ(stick.y, -100);
}

}  // namespace
}  // namespace veltrisa
