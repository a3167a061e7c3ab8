/*
 * Opens the instructions panel of the play window and checks what it then shows: captions, example
 * picture, window title and the width of each line. Make builds the window for a chosen operation,
 * language and screen; tests that skip it use the window the fixture provides. FillInstructions
 * fills and shows the panel directly, while ToggleInstructions opens or closes it by its present
 * state. Expected captions come partly from the program's own tables and partly from literals, so
 * a few texts are pinned independently of those tables.
 */
#include "play/instructionspanel.h"
#include "play/instructiontexts.h"
#include "tests/play/windowfixture.h"

#include <QLabel>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::play;
using namespace sumstack::widgets;
using sumstack::testing::PlayWindowFixture;

namespace {

struct FillCase {
    Operation operation;
    Language language;
};

// PlayWindowFixture is already a test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FillInstructionsTest : public PlayWindowFixture,
                             public ::testing::WithParamInterface<FillCase> { };

// Reads the caption of a label by its number, counted from 1. The result of Find is dereferenced
// at once, so the label must exist.
std::string Caption(const PlayWindowFixture& f, int label)
{
    return f.Find<QLabel>(("Label" + std::to_string(label)).c_str())->text().toStdString();
}

// Opening the panel shows the fourteen lines of the operation in the language, exactly,
// and the example of the operation alone.
TEST_P(FillInstructionsTest, panelShowsTheTableOfTheOperation)
{
    const FillCase c = GetParam();
    Make(c.operation, c.language, { 600, 800 }, ScreenMode::Full);
    window->FillInstructions();
    EXPECT_TRUE(InstructionsOpen());
    const InstructionTable& table = *InstructionTableFor(c.operation);
    // Labels count from 1 and table entries from 0, so Label1 shows table[0].
    for (int label = 1; label <= InstructionLabelCount; ++label)
        EXPECT_EQ(Caption(*this, label), TextFor(table[size_t(label - 1)], c.language).value())
            << "Label" << label;
    // The order follows the numeric values of Operation less one: for Subtracting, index 1, only
    // Image17 may be unhidden. isHidden reads the widget's own flag, so it also works while the
    // window itself is not shown.
    const std::array<const char*, 4> examples { "Image11", "Image17", "Image18", "Image19" };
    for (size_t i = 0; i < examples.size(); ++i)
        EXPECT_EQ(Find(examples[i])->isHidden(), i != size_t(c.operation) - 1) << examples[i];
}

std::vector<FillCase> AllFillCases()
{
    std::vector<FillCase> cases;
    for (Operation op :
        { Operation::Adding, Operation::Subtracting, Operation::Multiplying, Operation::Dividing })
        for (Language language :
            { Language::English, Language::Spanish, Language::Dutch, Language::Frisian })
            cases.push_back({ op, language });
    return cases;
}

// Without a name generator the cases are numbered, four languages to an operation: case 5 is 1 * 4
// + 1, Subtracting in Spanish.
INSTANTIATE_TEST_SUITE_P(Tables, FillInstructionsTest, ::testing::ValuesIn(AllFillCases()));

TEST_F(PlayWindowFixture, multiplyingLeavesTheLastLabelsEmpty)
{
    Make(Operation::Multiplying, Language::Frisian, { 600, 800 }, ScreenMode::Full);
    window->FillInstructions();
    // The two spaces before the full stop belong to the expected text.
    EXPECT_EQ(Caption(*this, 12), "meitsje dy\u00b4t grutter binne as 999  .");
    EXPECT_EQ(Caption(*this, 13), "");
    EXPECT_EQ(Caption(*this, 14), "");
}

// Opening the panel while Subtracting retitles the window, except in Frisian.
TEST_F(PlayWindowFixture, subtractingRetitlesTheWindow)
{
    Make(Operation::Subtracting, Language::English, { 600, 800 }, ScreenMode::Full);
    std::string title;
    // The title is read inside the callback, while the game is running. After each further Make
    // the callback uses the new window, since it reaches window through the fixture.
    ASSERT_TRUE(PlayGame([&] {
        window->ToggleInstructions();
        title = window->windowTitle().toStdString();
    }));
    // The English title ends in forty spaces; the Frisian and Dutch ones below end in seven.
    EXPECT_EQ(title, "Sumstack 3.1 Playing" + std::string(40, ' '));

    Make(Operation::Subtracting, Language::Frisian, { 600, 800 }, ScreenMode::Full);
    ASSERT_TRUE(PlayGame([&] {
        window->ToggleInstructions();
        title = window->windowTitle().toStdString();
    }));
    EXPECT_EQ(title, "Sumstack 3.1 Spylje       ");

    Make(Operation::Dividing, Language::Dutch, { 600, 800 }, ScreenMode::Full);
    ASSERT_TRUE(PlayGame([&] {
        window->ToggleInstructions();
        title = window->windowTitle().toStdString();
    }));
    EXPECT_EQ(title, "Sumstack 3.1 Spelen       ");
}

// Opening twice, closed in between, shows the same texts; nothing accumulates.
TEST_F(PlayWindowFixture, reopeningShowsTheSameTexts)
{
    // Open, close, open: the first caption is read after the first call, the second after the
    // third.
    window->ToggleInstructions();
    const std::string first = Caption(*this, 7);
    window->ToggleInstructions();
    window->ToggleInstructions();
    EXPECT_EQ(Caption(*this, 7), first);
    // Pins the text itself, since two empty captions would also be equal.
    EXPECT_EQ(first, "Make sums by placing three numbers");
}

TEST_F(PlayWindowFixture, noOperationFillsNothing)
{
    // With no operation there is no table to show, so the panel stays closed and the label stays
    // blank.
    Make(Operation::None, Language::English, { 600, 800 }, ScreenMode::Full);
    window->FillInstructions();
    EXPECT_FALSE(InstructionsOpen());
    EXPECT_EQ(Caption(*this, 1), "");
}

// A language outside 1..4 leaves the captions as they were but still shows the panel.
TEST_F(PlayWindowFixture, unknownLanguageKeepsTheCaptions)
{
    window->FillInstructions();
    // Changes the state under the existing window instead of calling Make, which keeps the English
    // captions of the first fill in place. Image19 then shows that the new operation was still
    // taken up.
    state.language = Language(7);
    state.operation = Operation::Dividing;
    window->FillInstructions();
    EXPECT_EQ(Caption(*this, 1), "Instructions");
    EXPECT_FALSE(Find("Image19")->isHidden());
}

// Colours are written 0xRRGGBB; QColor::fromRgb ignores the alpha byte and yields an opaque
// colour.
struct ExampleCase {
    Operation operation;
    const char* image;
    std::array<uint32_t, 3> faces; // top, middle, bottom in the Simple scheme
    uint32_t bottomShadow;
};

class ExampleStackTest : public PlayWindowFixture,
                         public ::testing::WithParamInterface<ExampleCase> { };

// The example stacks are three cubes drawn like the well's: rim, then the face of the
// number's colour class.
TEST_P(ExampleStackTest, exampleShowsThreeCubesOfTheFormula)
{
    const ExampleCase c = GetParam();
    Make(c.operation, Language::English, { 600, 800 }, ScreenMode::Full);
    window->FillInstructions();
    const QImage& image = Find<CanvasView>(c.image)->Canvas().Image();
    // The cubes start 20 rows apart, at 0, 20 and 40, and the last one reaches row 60. A wrong
    // size stops the test here, before pixels outside the image are read.
    ASSERT_EQ(image.size(), QSize(25, 61));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(image.pixelColor(0, i * 20), QColor(Qt::white)) << "rim of cube " << i;
        EXPECT_EQ(image.pixelColor(3, i * 20 + 3), QColor::fromRgb(c.faces[size_t(i)]))
            << "face of cube " << i;
    }
    EXPECT_EQ(image.pixelColor(24, 60), QColor::fromRgb(c.bottomShadow)) << "shadow of the bottom";
}

// The result of the sum is the top cube. 12 is a multiple of both 3 and 4 and takes the colour of
// 4, 0xFFFF00. The shadow goes with the bottom number: 0x808080 under 4, 0x008040 under 3.
INSTANTIATE_TEST_SUITE_P(Operations, ExampleStackTest,
    ::testing::Values(
        // 10 = 6 + 4: multiple of 5, of 3 (tested before 2), of 4
        ExampleCase { Operation::Adding, "Image11", { 0xFF00FF, 0x00FF00, 0xFFFF00 }, 0x808080 },
        // 1 = 4 - 3: other, multiple of 4, of 3
        ExampleCase {
            Operation::Subtracting, "Image17", { 0xC0C0C0, 0xFFFF00, 0x00FF00 }, 0x008040 },
        // 12 = 4 x 3
        ExampleCase {
            Operation::Multiplying, "Image18", { 0xFFFF00, 0xFFFF00, 0x00FF00 }, 0x008040 },
        // 4 = 12 : 3
        ExampleCase {
            Operation::Dividing, "Image19", { 0xFFFF00, 0xFFFF00, 0x00FF00 }, 0x008040 }));

TEST_F(PlayWindowFixture, arrowKeyPicturesHaveTheirSizes)
{
    EXPECT_EQ(Find("Image4")->size(), QSize(25, 21));
    EXPECT_EQ(Find("Image9")->size(), QSize(21, 21));
    EXPECT_EQ(Find("Image10")->size(), QSize(21, 25));
    // The middle is taken from the grabbed image's own size, so it holds at other device pixel
    // ratios too.
    const QImage left = Find("Image4")->grab().toImage();
    EXPECT_EQ(left.pixelColor(left.width() / 2, left.height() / 2), QColor(Qt::black))
        << "the arrow's shaft crosses the middle of the key";
}

} // namespace

namespace {

// Every line of every table fits inside the panel (205 pixels less the bevel and the
// labels' left margin); a wider font clips the instructions at the panel's edge.
TEST_P(FillInstructionsTest, everyLineFitsThePanel)
{
    // Belongs to the same suite as the table test, so the instantiation above runs it for all
    // sixteen pairs as well.
    const FillCase c = GetParam();
    Make(c.operation, c.language, { 600, 800 }, ScreenMode::Full);
    window->FillInstructions();
    const int inner = Find("Panel4")->width() - 1;
    for (int label = 1; label <= InstructionLabelCount; ++label) {
        const auto* line = Find<QLabel>(("Label" + std::to_string(label)).c_str());
        // Measured in the label's own font; an empty caption has width 0. For a panel 205 wide, x
        // plus this width may reach 204 at most.
        const int width = line->fontMetrics().horizontalAdvance(line->text());
        EXPECT_LE(line->x() + width, inner)
            << "Label" << label << " " << line->text().toStdString();
    }
}

} // namespace
