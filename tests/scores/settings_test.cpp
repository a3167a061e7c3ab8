/*
 * Checks what the program starts from and what it reports when its data file fails. Table-driven
 * cases feed raw numbers to ValidateSettings and errno values to ErrorFromErrno. The last test
 * reads the built data file, compares chosen bytes at fixed offsets, then parses the same bytes
 * and compares the tables with the default score book.
 */
#include "scores/datafile.h"
#include "tests/scores/scratchfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

using namespace sumstack;
using namespace sumstack::scores;
using namespace sumstack::testing;

namespace {

struct ValidateCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int language, colourScheme, screenMode;
    Language wantLanguage;
    ColourScheme wantScheme;
    ScreenMode wantMode;
};

// GoogleTest finds this by argument lookup and prints the name instead of the struct's raw bytes.
void PrintTo(const ValidateCase& c, std::ostream* out) { *out << c.name; }

class ValidateSettingsTest : public ::testing::TestWithParam<ValidateCase> { };

// A value left out of range would index the text and colour tables out of bounds.
TEST_P(ValidateSettingsTest, repairsOnlyValuesOutOfRange)
{
    AppState s;
    s.language = static_cast<Language>(GetParam().language);
    s.colourScheme = static_cast<ColourScheme>(GetParam().colourScheme);
    s.screenMode = static_cast<ScreenMode>(GetParam().screenMode);
    ValidateSettings(s);
    EXPECT_EQ(s.language, GetParam().wantLanguage);
    EXPECT_EQ(s.colourScheme, GetParam().wantScheme);
    EXPECT_EQ(s.screenMode, GetParam().wantMode);
}

// Repair means falling back to English, Simple and Partial, not clamping: language 5 would clamp
// to 4, Frisian, and mode 0 to 1, Full. Since a kept English, Simple or Partial looks just like a
// repaired one, languages 2 and 4, scheme 2 and mode 1 are the values that prove valid settings
// survive.
INSTANTIATE_TEST_SUITE_P(Settings, ValidateSettingsTest,
    ::testing::Values(ValidateCase { "allOutOfRange", 7, 0, 9, Language::English,
                          ColourScheme::Simple, ScreenMode::Partial },
        ValidateCase {
            "zeros", 0, 0, 0, Language::English, ColourScheme::Simple, ScreenMode::Partial },
        ValidateCase {
            "justAbove", 5, 3, 3, Language::English, ColourScheme::Simple, ScreenMode::Partial },
        ValidateCase { "highBytes", 255, 255, 255, Language::English, ColourScheme::Simple,
            ScreenMode::Partial },
        ValidateCase { "upperBoundsKept", 4, 2, 1, Language::Frisian, ColourScheme::Sophisticated,
            ScreenMode::Full },
        ValidateCase { "lowerBoundsKept", 1, 1, 2, Language::English, ColourScheme::Simple,
            ScreenMode::Partial },
        ValidateCase { "spanishKept", 2, 2, 2, Language::Spanish, ColourScheme::Sophisticated,
            ScreenMode::Partial }),
    [](const auto& info) { return info.param.name; });

struct ErrnoCase {
    int code;
    const char* message;
};

class ErrorMessageTest : public ::testing::TestWithParam<ErrnoCase> { };

// The box names the cause; a wrong mapping sends the user after the wrong fault.
TEST_P(ErrorMessageTest, systemErrorGivesItsMessage)
{
    const DataFileError error = ErrorFromErrno(GetParam().code);
    EXPECT_EQ(error.message, GetParam().message);
    EXPECT_EQ(error.code, GetParam().code);
}

// Several codes share a message, so the test compares the code as well. EIO and EISDIR show their
// own number, 5 and 21 on Linux.
INSTANTIATE_TEST_SUITE_P(Codes, ErrorMessageTest,
    ::testing::Values(ErrnoCase { ENOENT, "File not found" },
        ErrnoCase { ENAMETOOLONG, "Invalid filename" }, ErrnoCase { EINVAL, "Invalid filename" },
        ErrnoCase { EMFILE, "Too many open files" }, ErrnoCase { ENFILE, "Too many open files" },
        ErrnoCase { EACCES, "File access denied" }, ErrnoCase { EPERM, "File access denied" },
        ErrnoCase { EROFS, "File access denied" }, ErrnoCase { ENODEV, "Invalid drive" },
        ErrnoCase { ENXIO, "Invalid drive" }, ErrnoCase { ENOSPC, "Disk full" },
        ErrnoCase { EDQUOT, "Disk full" }, ErrnoCase { EIO, "I/O error 5" },
        ErrnoCase { EISDIR, "I/O error 21" }));

TEST(ErrorMessage, shortFileHasItsOwnMessage)
{
    // A read that comes up short sets no errno, so this error cannot come from ErrorFromErrno.
    EXPECT_EQ(ReadBeyondEndError().message, "Read beyond end of file");
}

// The file the build ships must hold the default settings and tables, byte for byte.
TEST(DefaultDataFile, builtFileHoldsTheShippedRecord)
{
    const std::vector<uint8_t> bytes = ReadBytes(SUMSTACK_DEFAULT_DATAFILE);
    // Must stop the test on a mismatch, because the fixed offsets below would run past a shorter
    // vector.
    ASSERT_EQ(bytes.size(), DataRecordSize);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 5),
        (std::vector<uint8_t> { 1, 2, 1, 1, 1 }));
    EXPECT_TRUE(
        std::all_of(bytes.begin() + 5, bytes.begin() + 1031, [](uint8_t b) { return b == 0; }));
    // Adding row 1: score 12, "Relmo", level 1.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 1031, bytes.begin() + 1039),
        (std::vector<uint8_t> { 12, 0, 5, 'R', 'e', 'l', 'm', 'o' }));
    // Rows are 25 bytes: the score at 0, low byte first, the name's length at 2, the name from 3
    // and the level at 23. Twelve rows take 300 bytes, so the second table starts at 1031 + 300 =
    // 1331.
    EXPECT_EQ(bytes[1031 + 23], 1);
    // Subtracting row 12: score 1, "Jan Klaasen", level 1.
    const std::size_t row12 = 1331 + 11 * 25;
    EXPECT_EQ(std::string(bytes.begin() + row12 + 3, bytes.begin() + row12 + 14), "Jan Klaasen");
    EXPECT_EQ(bytes[row12], 1);
    EXPECT_EQ(bytes[row12 + 2], 11);
    const auto record = ParseDataRecord(bytes);
    ASSERT_TRUE(record.has_value());
    // Covers the rows not checked above; the raw offsets pin the layout without relying on the
    // parser.
    EXPECT_EQ(record->tables, DefaultScoreBook().scoreTables);
}

} // namespace
