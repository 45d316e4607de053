/*
 * Checks that seed text is read strictly as decimal digits within 64 bits, and that startSeed
 * takes the clock's time when the text gives no seed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "app/startup/StartSeed.h"

namespace veltrisa {
namespace {

// Leading zeros are allowed and stay decimal, while a sign, a space or a trailing letter rejects
// the whole text.
TEST(StartSeed, OnlyPlainDigitsThatFitNameASeed) {
    struct Case {
        const char* text;
        std::optional<std::uint64_t> seed;
    };
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"007", 7},
        {"18446744073709551615", 18446744073709551615ULL},  // the largest 64-bit value
        {"18446744073709551616", std::nullopt},             // one past it
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"3.5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(seedFromText(c.text), c.seed);
    }
}

TEST(StartSeed, FallsBackToTheClockWhenUnsetOrMalformed) {
    constexpr std::time_t Now = 1700000000;
    EXPECT_EQ(startSeed("31337", Now), 31337U);
    // Zero is a seed like the others, not a sign that none was given.
    EXPECT_EQ(startSeed("0", Now), 0U);
    EXPECT_EQ(startSeed(nullptr, Now), static_cast<std::uint64_t>(Now));
    EXPECT_EQ(startSeed("", Now), static_cast<std::uint64_t>(Now));
    EXPECT_EQ(startSeed("seed", Now), static_cast<std::uint64_t>(Now));
}

}  // namespace
}  // namespace veltrisa
