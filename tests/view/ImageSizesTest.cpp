// Which pictures are too small for what the game reads from them, and the
// few words that say so.
#include <gtest/gtest.h>

#include "support/TestImages.h"
#include "view/images/ImageSizes.h"

#ifndef VELTRISA_SOURCE_DIR
#error "VELTRISA_SOURCE_DIR must name the repository root"
#endif

namespace veltrisa {
namespace {

TEST(SmallImage, OnlyAPictureThatLoadedButFallsShortOnEitherSide) {
    constexpr ImageSize least{256, 332};
    const struct {
        ImageSize actual;
        bool small;
    } cases[] = {
        {{256, 332}, false},  // exactly the cells
        {{512, 400}, false},  // room to spare
        {{255, 332}, true},   // one column short
        {{256, 331}, true},   // one row short
        {{64, 64}, true},     // short both ways
        {{0, 0}, false},      // failed to load: reported where it failed
        {{0, 500}, false},    // one side 0: failed to load too
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tooSmall(c.actual, least), c.small) << c.actual.width << " by " << c.actual.height;
    }
    EXPECT_EQ(smallImageDetail({10, 10}, LeastMapSize), "10 by 10 pixels, less than 143 by 143");
}

TEST(SmallImage, TheGamesOwnPicturesAreLargeEnough) {
    const struct {
        const char* file;
        ImageSize least;
    } pictures[] = {{"maps.png", LeastMapSize}, {"tiles.png", LeastTileSheetSize}, {"gui.png", LeastGuiSheetSize}};
    for (const auto& picture : pictures) {
        const RgbaImage image = testing::loadSourceImage(picture.file);
        EXPECT_FALSE(tooSmall({image.width, image.height}, picture.least)) << picture.file;
    }
}

}  // namespace
}  // namespace veltrisa
