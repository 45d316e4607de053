// What the game's window is opened with must agree with what the game
// draws into it: one fixed picture, the size of the title picture, that
// holds the whole board and the panel. (The window tests read the settings
// back from the real window.)
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/WindowSettings.h"
#include "support/TestImages.h"
#include "view/BoardProjection.h"
#include "view/PanelDraws.h"
#include "view/SpriteSheets.h"
#include "world/BoardGrid.h"

namespace veltrisa {
namespace {

TEST(WindowSettings, TheWindowIsTheTitlePicturesSize) {
    const RgbaImage title = testing::loadSourceImage("veltrisa.png");
    EXPECT_EQ(GameWindowSettings.width, title.width);
    EXPECT_EQ(GameWindowSettings.height, title.height);
}

TEST(WindowSettings, TheWholeBoardAtRestAndThePanelFitTheWindow) {
    int right = 0;
    int bottom = 0;
    int left = static_cast<int>(GameWindowSettings.width);
    int top = static_cast<int>(GameWindowSettings.height);
    for (int x = 0; x < BoardSize; ++x) {
        for (int y = 0; y < BoardSize; ++y) {
            left = std::min(left, tileScreenX(x, y));
            right = std::max(right, tileScreenX(x, y) + TileCellSize);
            top = std::min(top, tileBaseLine(x, y));
            bottom = std::max(bottom, tileBaseLine(x, y) + TileCellSize);
        }
    }
    EXPECT_GE(left, 0);
    EXPECT_GE(top, 0);
    EXPECT_LE(right, static_cast<int>(GameWindowSettings.width));
    EXPECT_LE(bottom, static_cast<int>(GameWindowSettings.height));
    EXPECT_LE(InfoPanel::PanelX + static_cast<float>(InfoPanel::panelSprite.width),
              static_cast<float>(GameWindowSettings.width));
    EXPECT_LE(InfoPanel::PanelY + static_cast<float>(InfoPanel::panelSprite.height),
              static_cast<float>(GameWindowSettings.height));
}

TEST(WindowSettings, TheGamesPictureNeverChangesSize) {
    EXPECT_FALSE(GameWindowSettings.resizable);
    EXPECT_TRUE(GameWindowSettings.closeButton) << "the close button is the only way out of the game";
}

}  // namespace
}  // namespace veltrisa
