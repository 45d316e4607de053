// The desktop's scale as its settings name it: dots per inch (as the X
// resources give them), or GTK's GDK_SCALE; a setting that says nothing usable is none.
#include <gtest/gtest.h>

#include "platform/os/DesktopScale.h"

namespace veltrisa {
namespace {

TEST(DesktopScale, DotsPerInchAreReadFromTheirText) {
    const struct {
        const char* text;
        int scale;
    } cases[] = {
        {"192", 2},   {"\t192 ", 2}, {"144", 1},  // 150 % rounds down
        {"192.5", 2}, {"48", 0},     {"", 0},    {"large", 0}, {"99999999999", 0}, {"-192", 0}, {nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "none" : c.text);
        EXPECT_EQ(scaleFromDpiText(c.text), c.scale);
    }
}

TEST(DesktopScale, GdkScaleIsAWholeNumberOrNothing) {
    const struct {
        const char* value;
        int scale;
    } cases[] = {{"2", 2},   {"1", 1}, {"3", 3},  {"0", 0},  {"-2", 0},
                 {"1.5", 0}, {"", 0},  {"2x", 0}, {"99", 0}, {nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "unset" : c.value);
        EXPECT_EQ(scaleFromGdkScale(c.value), c.scale);
    }
}

TEST(DesktopScale, EveryNinetySixDotsPerInchIsAStep) {
    EXPECT_EQ(scaleFromDpi(96), 1);
    EXPECT_EQ(scaleFromDpi(191), 1);
    EXPECT_EQ(scaleFromDpi(192), 2);
    EXPECT_EQ(scaleFromDpi(384), 4);
    EXPECT_EQ(scaleFromDpi(0), 0);
}

}  // namespace
}  // namespace veltrisa
