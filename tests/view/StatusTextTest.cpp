/*
 * Checks the two writers of the status line's text: formatLifeLine, which puts a species' name and
 * a life into a char buffer, and setStatusText, which copies a C string into a StatusText. Both
 * must keep the text and its terminator within StatusTextCapacity bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "view/StatusText.h"

namespace veltrisa {
namespace {

// The longest number an int32 can print: 11 characters with its sign, which after the 17 of
// "Jellyfish - Life:" make 28.
constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

struct LifeLineCase {
    std::int32_t species;
    std::int32_t life;
    const char* expected;
};

TEST(FormatLifeLine, WritesSpeciesAndLifeWithinTheBuffer) {
    const LifeLineCase cases[] = {
        {0, 12, "Hornet - Life:12"},
        {1, 7, "Jellyfish - Life:7"},
        {2, 1, "Turtle - Life:1"},
        {3, 12, "Kitten - Life:12"},
        {2, 0, "Turtle - Life:0"},
        {3, -4, "Kitten - Life:-4"},
        // The longest line there can be: 28 characters.
        {1, Lowest, "Jellyfish - Life:-2147483648"},
        {0, Highest, "Hornet - Life:2147483647"},
        // No species, no line.
        {-1, 5, ""},
        {4, 5, ""},
        {Lowest, 5, ""},
        {Highest, 5, ""},
    };
    for (const LifeLineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "species " << c.species << ", life " << c.life);
        char lifeLine[StatusTextCapacity];
        // Whatever the buffer held before is replaced, and the line ends.
        std::memset(lifeLine, 'x', sizeof lifeLine);
        formatLifeLine(lifeLine, c.species, c.life);
        const void* end = std::memchr(lifeLine, '\0', sizeof lifeLine);
        // Stops here if no terminator was written, since strlen and std::string below would read
        // past the array.
        ASSERT_NE(end, nullptr);
        EXPECT_LE(std::strlen(lifeLine), static_cast<std::size_t>(StatusTextCapacity - 1));
        EXPECT_EQ(std::string(lifeLine), c.expected);
    }
}

TEST(SetStatusText, CutsLongTextToTheLineAndTreatsNullAsEmpty) {
    StatusText line;
    // Must stay longer than StatusTextCapacity - 1, or nothing is cut and the comparison still
    // passes.
    const std::string longText(60, 'a');
    setStatusText(line, longText.c_str());
    EXPECT_EQ(std::string(line.text), longText.substr(0, StatusTextCapacity - 1));

    setStatusText(line, "Select a tile to place your offspring.");
    EXPECT_STREQ(line.text, "Select a tile to place your offspring.");

    // The line still holds the sentence above, so an empty result shows that null replaces old
    // text.
    setStatusText(line, nullptr);
    EXPECT_STREQ(line.text, "");
}

}  // namespace
}  // namespace veltrisa
