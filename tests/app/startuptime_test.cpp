// The start-up time decides the slow-machine mode; the dialog's place and the main
// menu's partial size are fixed tables.
#include "app/startdialog/startdialoglayout.h"
#include "app/startuptime.h"
#include "ui/mainmenu/mainmenulayout.h"

#include <gtest/gtest.h>

namespace {

using namespace sumstack;
using namespace sumstack::app;

// Readings are hour, minute, second and hundredths; seconds is the expected rounded difference.
struct StartUpCase {
    const char* name;
    ClockReading start;
    ClockReading end;
    int seconds;
};

class StartUpSecondsTest : public ::testing::TestWithParam<StartUpCase> { };

// A fault here either marks fast machines slow or miscounts a start across the hour.
TEST_P(StartUpSecondsTest, countsWholeSeconds)
{
    const StartUpCase& c = GetParam();
    EXPECT_EQ(StartUpSeconds(c.start, c.end), c.seconds);
}

// The difference is rounded, not cut off, with halves going to the even number: both 9.50 and
// 10.50 give 10. From 59.90 to 0.10 in the next minute is 20 hundredths, so 0. Across midnight the
// end reads earlier than the start, and a day has to be added to get 2.
INSTANTIATE_TEST_SUITE_P(Clock, StartUpSecondsTest,
    ::testing::Values(StartUpCase { "nineFour", { 10, 0, 0, 0 }, { 10, 0, 9, 40 }, 9 },
        StartUpCase { "tenZero", { 10, 0, 0, 0 }, { 10, 0, 10, 0 }, 10 },
        StartUpCase { "acrossTheHour", { 10, 59, 58, 0 }, { 11, 0, 2, 0 }, 4 },
        StartUpCase { "acrossAMinute", { 10, 12, 59, 90 }, { 10, 13, 0, 10 }, 0 },
        StartUpCase { "halfGoesToEvenDown", { 10, 0, 0, 0 }, { 10, 0, 10, 50 }, 10 },
        StartUpCase { "halfGoesToEvenUp", { 10, 0, 0, 0 }, { 10, 0, 9, 50 }, 10 },
        StartUpCase { "acrossMidnight", { 23, 59, 59, 0 }, { 0, 0, 1, 0 }, 2 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartUpHundredthsTest, acrossTheHourCounts400)
{
    // Four seconds at 100 hundredths each, before any rounding.
    EXPECT_EQ(StartUpHundredths({ 10, 59, 58, 0 }, { 11, 0, 2, 0 }), 400);
}

TEST(SlowStartNoticeTest, oneLineInEveryLanguage)
{
    for (const Language language :
        { Language::English, Language::Spanish, Language::Dutch, Language::Frisian }) {
        const auto text = TextFor(SlowStartNotice, language);
        // Checked before the text is used, since an empty optional must not be dereferenced.
        ASSERT_TRUE(text.has_value());
        EXPECT_FALSE(text->empty());
        EXPECT_EQ(text->find('\n'), std::string_view::npos);
    }
}

// The place holds left, top and an optional height; nullopt means that the table sets no height
// for this case.
struct PlaceCase {
    const char* name;
    int16_t height;
    int16_t width;
    ScreenMode mode;
    DialogPlace place;
};

class DialogPlaceTest : public ::testing::TestWithParam<PlaceCase> { };

TEST_P(DialogPlaceTest, placesTheDialog)
{
    const PlaceCase& c = GetParam();
    // The screen class takes the height first. Both numbers have the same type, so swapping them
    // would still compile.
    EXPECT_EQ(StartDialogPlace({ c.height, c.width }, c.mode), c.place);
}

INSTANTIATE_TEST_SUITE_P(Table, DialogPlaceTest,
    ::testing::Values(PlaceCase { "partial600", 600, 800, ScreenMode::Partial, { 165, 158, 393 } },
        PlaceCase { "partial768", 768, 1024, ScreenMode::Partial, { 245, 240, std::nullopt } },
        PlaceCase { "partial480", 480, 640, ScreenMode::Partial, { 72, 30, std::nullopt } },
        PlaceCase { "full600", 600, 800, ScreenMode::Full, { 146, 146, std::nullopt } },
        PlaceCase { "full768", 768, 1024, ScreenMode::Full, { 245, 220, std::nullopt } },
        PlaceCase { "full480", 480, 640, ScreenMode::Full, { 80, 82, 394 } }),
    [](const auto& info) { return std::string(info.param.name); });

// The expected frame is left, top, width, height.
struct MenuCase {
    const char* name;
    int16_t height;
    int16_t width;
    Frame rect;
};

class MainMenuPartialTest : public ::testing::TestWithParam<MenuCase> { };

// The 768 case is rounded halves to even: (768 - 653) / 2 = 57.5 gives 58, less 10.
TEST_P(MainMenuPartialTest, sizesAndCentresTheMainMenu)
{
    const MenuCase& c = GetParam();
    EXPECT_EQ(ui::MainMenuFrame({ c.height, c.width }, ScreenMode::Partial), c.rect);
}

// For the heights 480 and 600 both sizes are nine tenths of the screen: 1024 gives 921.6, rounded
// to 922, and (1024 - 922) / 2 = 51 on the left. The top is the centred place less 10, as in (480
// - 432) / 2 - 10 = 14. The wide case shows that the width follows the screen's own width, not its
// height class.
INSTANTIATE_TEST_SUITE_P(Classes, MainMenuPartialTest,
    ::testing::Values(MenuCase { "class480", 480, 640, { 32, 14, 576, 432 } },
        MenuCase { "class600", 600, 800, { 40, 20, 720, 540 } },
        MenuCase { "class768", 768, 1024, { 128, 48, 768, 653 } },
        MenuCase { "wide600", 600, 1024, { 51, 20, 922, 540 } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
