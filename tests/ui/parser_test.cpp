#include "ui/chooser/levelparser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace sumstack::ui;

namespace {

struct ParseCase {
    std::string text;
    std::optional<int> level; // the level accepted, or none when refused
    bool warningWhileTyping; // after the key that left this text in the box
};

class LevelTextTest : public ::testing::TestWithParam<ParseCase> { };

TEST_P(LevelTextTest, acceptsOnlyLevelsOneToTwenty)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(ParseLevel(c.text), c.level) << '"' << c.text << '"';
    EXPECT_EQ(WarningShownAfterKey(c.text), c.warningWhileTyping) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, LevelTextTest,
    ::testing::Values(
        // Accepted
        ParseCase { "1", 1, false }, ParseCase { "20", 20, false }, ParseCase { "+9", 9, false },
        ParseCase { " 7", 7, false }, ParseCase { "$F", 15, false }, ParseCase { "$f", 15, false },
        ParseCase { "2", 2, false }, ParseCase { "07", 7, false }, ParseCase { "$14", 20, false },
        // Refused: numbers out of range, and texts that are no number
        ParseCase { "0", std::nullopt, true }, ParseCase { "21", std::nullopt, true },
        ParseCase { "-5", std::nullopt, true }, ParseCase { "ab", std::nullopt, true },
        ParseCase { "", std::nullopt, false }, ParseCase { "  ", std::nullopt, true },
        ParseCase { "$", std::nullopt, true }, ParseCase { "+", std::nullopt, true },
        ParseCase { "$15", std::nullopt, true }, ParseCase { "7 ", std::nullopt, true },
        ParseCase { "1.", std::nullopt, true }, ParseCase { "F", std::nullopt, true },
        ParseCase { "-0", std::nullopt, true }, ParseCase { "$-1", std::nullopt, true },
        // Values that would wrap round to a level in a narrow integer
        ParseCase { "257", std::nullopt, true }, ParseCase { "$101", std::nullopt, true },
        ParseCase { "$FFFFFFFF", std::nullopt, true },
        ParseCase { "$100000001", std::nullopt, true },
        ParseCase { "99999999999", std::nullopt, true },
        ParseCase { "4294967297", std::nullopt, true },
        ParseCase { "-4294967295", std::nullopt, true },
        // Texts longer than the box, and digits of other scripts
        ParseCase { "0000000000000000000000000000000000007", 7, false },
        ParseCase { std::string(500, '9'), std::nullopt, true },
        ParseCase { "\xd9\xa3", std::nullopt, true }, // Arabic-Indic three
        ParseCase { "\xef\xbc\x95", std::nullopt, true }, // fullwidth five
        ParseCase { "1\xc2\xb2", std::nullopt, true }, // 1 and a superscript two
        ParseCase { std::string("1\0", 2), std::nullopt, true }));

// The number itself, before the range check: hexadecimal, signs, and where a number ends.
TEST(LevelNumberTest, readsDecimalAndHexadecimalWholeNumbers)
{
    EXPECT_EQ(ParseLevelNumber("$FF"), 255);
    EXPECT_EQ(ParseLevelNumber("-$A"), -10);
    EXPECT_EQ(ParseLevelNumber("  +12"), 12);
    EXPECT_EQ(ParseLevelNumber("$FFFFFFFF"), 4294967295LL);
    EXPECT_EQ(ParseLevelNumber("$100000000"), std::nullopt);
    EXPECT_EQ(ParseLevelNumber("+-1"), std::nullopt);
    EXPECT_EQ(ParseLevelNumber("1 2"), std::nullopt);
}

} // namespace
