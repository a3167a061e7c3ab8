/*
 * Checks the conversions between Windows-1252 bytes, code points and UTF-8 that player names go
 * through. Single bytes are tested against a table and then exhaustively in both directions,
 * including a trip through UTF-8. Code points without a byte must give an empty optional, while
 * the string conversion turns such characters and malformed input into '?'. The length limit
 * counts characters of the result, not bytes of the input.
 */
#include "scores/windows1252.h"

#include <gtest/gtest.h>

#include <set>

using namespace sumstack::scores;

namespace {

struct CodePointCase {
    uint8_t byte;
    char32_t codePoint;
};

class Windows1252TableTest : public ::testing::TestWithParam<CodePointCase> { };

// A wrong entry would show (and store back) a different character than the player typed.
TEST_P(Windows1252TableTest, byteMapsToItsCodePointAndBack)
{
    const auto [byte, codePoint] = GetParam();
    EXPECT_EQ(static_cast<uint32_t>(Windows1252ToUnicode(byte)), static_cast<uint32_t>(codePoint));
    // The result is an optional; an empty one equals no byte, so a missing reverse mapping fails
    // here too.
    EXPECT_EQ(UnicodeToWindows1252(codePoint), byte);
}

// The whole block 0x80..0x9F, where the code page differs from Latin-1, and a few
// neighbours on both sides of it.
INSTANTIATE_TEST_SUITE_P(CodePage, Windows1252TableTest,
    ::testing::Values(CodePointCase { 0x00, 0x0000 }, CodePointCase { 0x41, 0x0041 },
        CodePointCase { 0x7F, 0x007F }, CodePointCase { 0x80, 0x20AC },
        CodePointCase { 0x81, 0x0081 }, CodePointCase { 0x82, 0x201A },
        CodePointCase { 0x83, 0x0192 }, CodePointCase { 0x84, 0x201E },
        CodePointCase { 0x85, 0x2026 }, CodePointCase { 0x86, 0x2020 },
        CodePointCase { 0x87, 0x2021 }, CodePointCase { 0x88, 0x02C6 },
        CodePointCase { 0x89, 0x2030 }, CodePointCase { 0x8A, 0x0160 },
        CodePointCase { 0x8B, 0x2039 }, CodePointCase { 0x8C, 0x0152 },
        CodePointCase { 0x8D, 0x008D }, CodePointCase { 0x8E, 0x017D },
        CodePointCase { 0x8F, 0x008F }, CodePointCase { 0x90, 0x0090 },
        CodePointCase { 0x91, 0x2018 }, CodePointCase { 0x92, 0x2019 },
        CodePointCase { 0x93, 0x201C }, CodePointCase { 0x94, 0x201D },
        CodePointCase { 0x95, 0x2022 }, CodePointCase { 0x96, 0x2013 },
        CodePointCase { 0x97, 0x2014 }, CodePointCase { 0x98, 0x02DC },
        CodePointCase { 0x99, 0x2122 }, CodePointCase { 0x9A, 0x0161 },
        CodePointCase { 0x9B, 0x203A }, CodePointCase { 0x9C, 0x0153 },
        CodePointCase { 0x9D, 0x009D }, CodePointCase { 0x9E, 0x017E },
        CodePointCase { 0x9F, 0x0178 }, CodePointCase { 0xA0, 0x00A0 },
        CodePointCase { 0xE9, 0x00E9 }, CodePointCase { 0xFF, 0x00FF }));

// A byte that does not come back unchanged would alter a stored name on every save.
TEST(Windows1252RoundTrip, everyByteSurvivesTheTripThroughUtf8)
{
    std::set<char32_t> seen;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<uint8_t>(value);
        const char32_t codePoint = Windows1252ToUnicode(byte);
        // Two bytes with the same code point could not both be mapped back.
        EXPECT_TRUE(seen.insert(codePoint).second) << "two bytes share one code point: " << value;
        EXPECT_EQ(UnicodeToWindows1252(codePoint), byte) << value;
        const std::string utf8 = Windows1252ToUtf8(std::span(&byte, 1));
        // Byte 0 is included, so both conversions must go by length and not stop at a NUL.
        EXPECT_EQ(Utf8ToWindows1252(utf8, 20), std::vector<uint8_t> { byte }) << value;
    }
}

// Characters the code page lacks must come back as nothing, or they would be stored as
// some other character.
TEST(Windows1252RoundTrip, codePointsOutsideTheCodePageHaveNoByte)
{
    // 0x80, 0x98 and 0x9F are bytes with other meanings in the code page (0x80 is the euro,
    // U+20AC), so the code points of the same number have no byte. The larger ones catch plain
    // truncation: 0x4E2D would become 0x2D, '-', and 0x2028 would become 0x28, '('.
    for (char32_t codePoint :
        { 0x0080u, 0x0098u, 0x009Fu, 0x0100u, 0x2028u, 0x4E2Du, 0xFFFDu, 0x1F600u, 0x10FFFFu })
        EXPECT_EQ(UnicodeToWindows1252(codePoint), std::nullopt)
            << std::hex << static_cast<uint32_t>(codePoint);
}

struct Utf8Case {
    const char* name;
    std::string utf8;
    // One character gives one byte, so this is also the most bytes the result may have.
    std::size_t maxChars;
    std::string expected; // Windows-1252 bytes
};

void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

class Utf8ToWindows1252Test : public ::testing::TestWithParam<Utf8Case> { };

// A slip here stores garbage, or more than one byte per character, in a name.
TEST_P(Utf8ToWindows1252Test, convertsOneBytePerCharacter)
{
    const std::vector<uint8_t> bytes = Utf8ToWindows1252(GetParam().utf8, GetParam().maxChars);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), GetParam().expected);
}

// A sequence that is complete but not allowed (overlong E0 80 AF, a surrogate, a value above
// U+10FFFF) gives one '?' as a whole. Bytes that cannot lead a sequence give one each, so C0 AF
// becomes two. A sequence broken off early gives one '?' and the byte that broke it is kept: E2 82
// '(' becomes "?(". Some literals are split because a hex escape would otherwise swallow the 'a'
// or 'b' after it. With a limit of 2, three two-byte letters give E9 E9.
INSTANTIATE_TEST_SUITE_P(Names, Utf8ToWindows1252Test,
    ::testing::Values(Utf8Case { "ascii", "Anna", 20, "Anna" },
        Utf8Case { "latinLetters", "Zo\xC3\xAB J\xC3\xBCrgen", 20, "Zo\xEB J\xFCrgen" },
        Utf8Case { "euroAndQuotes", "\xE2\x82\xAC\xE2\x80\x9Cx\xE2\x80\x9D", 20, "\x80\x93x\x94" },
        Utf8Case { "cjkBecomesQuestionMarks", "\xE6\x9D\x8E\xE9\x9B\xB7", 20, "??" },
        Utf8Case { "emojiIsOneCharacter",
            "Ann\xF0\x9F\x98\x80"
            "a",
            20, "Ann?a" },
        Utf8Case { "strayContinuationByte",
            "a\x80"
            "b",
            20, "a?b" },
        Utf8Case { "truncatedSequenceAtEnd", "ab\xC3", 20, "ab?" },
        Utf8Case { "truncatedSequenceBeforeAscii", "\xE2\x82(", 20, "?(" },
        Utf8Case { "overlongTwoByte", "\xC0\xAF", 20, "??" },
        Utf8Case { "overlongThreeByte", "\xE0\x80\xAF", 20, "?" },
        Utf8Case { "surrogate", "\xED\xA0\x80x", 20, "?x" },
        Utf8Case { "aboveUnicodeRange", "\xF4\x90\x80\x80", 20, "?" },
        Utf8Case { "invalidLeadBytes", "\xFE\xFF", 20, "??" },
        Utf8Case { "cutAtMaxChars", "abcdefghijklmnopqrstuvwxyz", 20, "abcdefghijklmnopqrst" },
        Utf8Case { "cutCountsCharactersNotBytes", "\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xE9\xE9" },
        Utf8Case { "empty", "", 20, "" }),
    [](const auto& info) { return info.param.name; });

} // namespace
