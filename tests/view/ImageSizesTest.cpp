// The one-line warning for a picture smaller than the game reads from it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/TestImages.h"
#include "view/images/ImageSizes.h"

#ifndef VELTRISA_SOURCE_DIR
#error "VELTRISA_SOURCE_DIR must name the repository root"
#endif

namespace veltrisa {
namespace {

TEST(SmallImageReport, NamesOnlyAPictureThatLoadedButFallsShortOnEitherSide) {
    constexpr ImageSize least{256, 332};
    const struct {
        ImageSize actual;
        bool reported;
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
        std::ostringstream out;
        EXPECT_EQ(reportSmallImage(out, "gui.png", c.actual, least), c.reported)
            << c.actual.width << " by " << c.actual.height;
        EXPECT_EQ(out.str().empty(), !c.reported) << out.str();
    }

    std::ostringstream out;
    reportSmallImage(out, "maps.png", {10, 10}, LeastMapSize);
    EXPECT_EQ(out.str(),
              "veltrisa: image \"maps.png\" is 10 by 10 pixels, smaller than the 143 by 143 the game reads from it\n");
}

TEST(SmallImageReport, TheGamesOwnPicturesAreLargeEnough) {
    const struct {
        const char* file;
        ImageSize least;
    } pictures[] = {{"maps.png", LeastMapSize}, {"tiles.png", LeastTileSheetSize}, {"gui.png", LeastGuiSheetSize}};
    for (const auto& picture : pictures) {
        const RgbaImage image = testing::loadSourceImage(picture.file);
        std::ostringstream out;
        EXPECT_FALSE(reportSmallImage(out, picture.file, {image.width, image.height}, picture.least)) << out.str();
    }
}

}  // namespace
}  // namespace veltrisa
