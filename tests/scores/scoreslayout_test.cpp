// The high-score window's layout cells and its texts against the numbers and literals of
// the window's design, written out here as data.

#include "scores/window/scoreslayout.h"
#include "scores/window/scorestexts.h"

#include <gtest/gtest.h>

#include <string>

using namespace sumstack;
using namespace sumstack::scores;

namespace {

// The order here is the column order of ControlRow::cells: the test reads cells[c] against
// Cases[c]. Swapping two entries without swapping the cells in every row would compare each
// control with another case's place.
constexpr std::array<LayoutCase, 6> Cases { LayoutCase::Small480Partial, LayoutCase::Small480Full,
    LayoutCase::Medium600Partial, LayoutCase::Medium600Full, LayoutCase::Large768Partial,
    LayoutCase::Large768Full };

// One expected place. A Keep in left switches off the comparison of both coordinates, while shown
// is compared in any case.
struct Cell {
    int left;
    int top;
    bool shown;
};
// For a control that is hidden with no place of its own to check. A hidden control can still have
// real coordinates: BitBtn4 in the first case is { 100, 18, false }, so its place is compared
// although it does not show.
constexpr Cell H { ScoresPlace::Keep, ScoresPlace::Keep, false };

// The name is there for the failure message; the lookup goes by the control value, so the two must
// be kept in step by hand.
struct ControlRow {
    const char* name;
    ScoresControl control;
    // A row with fewer than six cells still compiles: the rest become { 0, 0, false }, which would
    // be compared as a hidden control at 0,0. Write out all six, with H where there is no place.
    std::array<Cell, 6> cells; // 480 partial, 480 full, 600 partial, 600 full, 768 p, 768 f
};

// Places per case (Left, Top), as the layout table gives them.
const ControlRow Rows[] = {
    { "Panel14", ScoresControl::Panel14, { { { 48, 10, true }, { 55, 36, true }, H, H, H, H } } },
    { "Image6", ScoresControl::Image6,
        { { H, H, { 15, 30, true }, { 40, 56, true }, { 34, 56, true }, { 150, 78, true } } } },
    { "Image10", ScoresControl::Image10,
        { { { 32, 56, true }, { 47, 106, true }, { 97, 140, true }, { 132, 176, true },
            { 115, 176, true }, { 242, 221, true } } } },
    { "Image5", ScoresControl::Image5,
        { { H, H, { 279, 444, true }, { 314, 495, true }, { 307, 510, true },
            { 424, 570, true } } } },
    { "Image11", ScoresControl::Image11,
        { { H, H, { 185, 439, true }, { 220, 490, true }, { 213, 510, true },
            { 330, 565, true } } } },
    { "Image13", ScoresControl::Image13,
        { { H, H, { 185, 440, true }, { 220, 490, true }, { 213, 510, true },
            { 330, 566, true } } } },
    { "Image17", ScoresControl::Image17,
        { { H, H, { 185, 440, true }, { 220, 490, true }, { 213, 510, true },
            { 330, 566, true } } } },
    { "Image12", ScoresControl::Image12,
        { { H, H, { 509, 439, true }, { 544, 490, true }, { 537, 510, true },
            { 654, 565, true } } } },
    { "Image18", ScoresControl::Image18,
        { { H, H, { 509, 440, true }, { 544, 490, true }, { 537, 510, true },
            { 654, 566, true } } } },
    { "BitBtn2", ScoresControl::BitBtn2,
        { { { 40, 360, true }, { 55, 420, true }, { 637, 308, true }, { 676, 344, true },
            { 660, 344, true }, { 812, 389, true } } } },
    { "BitBtn3", ScoresControl::BitBtn3,
        { { { 150, 360, true }, { 165, 420, true }, { 637, 336, true }, { 676, 372, true },
            { 660, 372, true }, { 812, 417, true } } } },
    { "BitBtn5", ScoresControl::BitBtn5,
        { { { 260, 360, true }, { 275, 420, true }, { 637, 364, true }, { 676, 400, true },
            { 660, 400, true }, { 812, 445, true } } } },
    { "BitBtn6", ScoresControl::BitBtn6,
        { { { 370, 360, true }, { 385, 420, true }, { 637, 392, true }, { 676, 428, true },
            { 660, 428, true }, { 812, 473, true } } } },
    { "BitBtn1", ScoresControl::BitBtn1,
        { { { 490, 360, true }, { 505, 420, true }, { 649, 468, true }, { 684, 505, true },
            { 658, 524, true }, { 824, 569, true } } } },
    { "BitBtn4", ScoresControl::BitBtn4,
        { { { 100, 18, false }, { 609, 15, true }, { 1, 1, false }, { 770, 18, true }, H,
            { 995, 14, true } } } },
};

// Every control's place and visibility in every case is the table's.
TEST(ScoresLayout, controlsStandWhereTheTableSays)
{
    // Fifteen controls in six cases give 90 lookups. The expectations are non-fatal, so one run
    // reports each cell that differs.
    for (const ControlRow& row : Rows)
        for (size_t c = 0; c < Cases.size(); ++c) {
            const ScoresPlace place = ScoresPlaceOf(row.control, Cases[c]);
            // The number is the index in Cases, counted from 0: "Image6 case 3" is Medium600Full,
            // expected at 40,56.
            SCOPED_TRACE(std::string(row.name) + " case " + std::to_string(c));
            EXPECT_EQ(place.shown, row.cells[c].shown);
            // Only left is tested for Keep, and it decides for top as well. A cell with a real
            // left and a Keep top would therefore compare top with the marker value itself.
            if (row.cells[c].left != ScoresPlace::Keep) {
                EXPECT_EQ(place.left, row.cells[c].left);
                EXPECT_EQ(place.top, row.cells[c].top);
            }
        }
}

// On the 480 class the title is text: 520 x 44 in a 24-point font.
TEST(ScoresLayout, textTitleSizeOnTheSmallScreen)
{
    // These are the two cases in which Panel14 is shown in the table above; its size and font are
    // the same in both, though its place differs.
    for (const LayoutCase c : { LayoutCase::Small480Partial, LayoutCase::Small480Full }) {
        const ScoresPlace title = ScoresPlaceOf(ScoresControl::Panel14, c);
        EXPECT_EQ(title.width, 520);
        EXPECT_EQ(title.height, 44);
        EXPECT_EQ(title.fontPoints, 24);
    }
}

// The expected shift of the grid in one case, in pixels; negative values move it left and up.
struct GridCase {
    LayoutCase layoutCase;
    int dx;
    int dy;
};
// Medium600Full has offset 0,0, so the plain numbers in the test below are that case's own
// coordinates, and each other case is measured from it.
const GridCase Offsets[] = {
    { LayoutCase::Medium600Full, 0, 0 },
    { LayoutCase::Medium600Partial, -30, -35 },
    { LayoutCase::Large768Full, 117, 45 },
    { LayoutCase::Large768Partial, -10, 0 },
    { LayoutCase::Small480Full, -85, -70 },
    { LayoutCase::Small480Partial, -100, -120 },
};

// The table's grid moves as a whole by the case's offset.
TEST(ScoresLayout, gridRowsFollowTheOffset)
{
    for (const GridCase& g : Offsets) {
        // This prints the enumerator's value, which need not be the entry's position in Offsets.
        SCOPED_TRACE(int(g.layoutCase));
        // The parentheses around the braced value are needed: without them the preprocessor would
        // take its comma as a separator between macro arguments.
        EXPECT_EQ(ScoresGridOffset(g.layoutCase), (GridOffset { g.dx, g.dy }));
        EXPECT_EQ(
            HeadPlace(ColumnHead::Label1, g.layoutCase), (GridPoint { 286 + g.dx, 200 + g.dy }));
        EXPECT_EQ(
            HeadPlace(ColumnHead::Label2, g.layoutCase), (GridPoint { 329 + g.dx, 200 + g.dy }));
        EXPECT_EQ(
            HeadPlace(ColumnHead::Label3, g.layoutCase), (GridPoint { 562 + g.dx, 200 + g.dy }));
        EXPECT_EQ(
            HeadPlace(ColumnHead::Label4, g.layoutCase), (GridPoint { 605 + g.dx, 200 + g.dy }));
        // rows 1, 6 (left column) and 7, 9, 10, 12 (right), tops 226/220 + 40 r
        EXPECT_EQ(RankPlace(1, g.layoutCase), (GridPoint { 156 + g.dx, 226 + g.dy }));
        // Rows count from 0 within their own column, so row 6 is r = 5: 226 + 40 * 5 = 426. In
        // Small480Partial that becomes 56,306.
        EXPECT_EQ(RankPlace(6, g.layoutCase), (GridPoint { 156 + g.dx, 426 + g.dy }));
        EXPECT_EQ(RankPlace(7, g.layoutCase), (GridPoint { 436 + g.dx, 226 + g.dy }));
        EXPECT_EQ(RankPlace(9, g.layoutCase), (GridPoint { 436 + g.dx, 306 + g.dy }));
        // Ranks 10 to 12 start 4 pixels further left than 7 to 9, at 432 instead of 436, which
        // leaves room for the second digit. Row 10 is r = 3 in the right column: 226 + 120 = 346.
        EXPECT_EQ(RankPlace(10, g.layoutCase), (GridPoint { 432 + g.dx, 346 + g.dy }));
        EXPECT_EQ(RankPlace(12, g.layoutCase), (GridPoint { 432 + g.dx, 426 + g.dy }));
        // Names stand 6 pixels higher than the rank, score and level of the same row, hence the
        // base of 220.
        EXPECT_EQ(NamePlace(1, g.layoutCase), (GridPoint { 166 + g.dx, 220 + g.dy }));
        EXPECT_EQ(NamePlace(6, g.layoutCase), (GridPoint { 166 + g.dx, 420 + g.dy }));
        EXPECT_EQ(NamePlace(7, g.layoutCase), (GridPoint { 446 + g.dx, 220 + g.dy }));
        EXPECT_EQ(NamePlace(12, g.layoutCase), (GridPoint { 446 + g.dx, 420 + g.dy }));
        // ScorePlace takes no score, and its 298 differs from the left edges that ScoreLabelLeft
        // gives for real scores (294 for one digit). Its columns lie 280 apart, those of
        // ScoreLabelLeft 276.
        EXPECT_EQ(ScorePlace(2, g.layoutCase), (GridPoint { 298 + g.dx, 266 + g.dy }));
        EXPECT_EQ(ScorePlace(8, g.layoutCase), (GridPoint { 578 + g.dx, 266 + g.dy }));
        EXPECT_EQ(LevelPlace(3, g.layoutCase), (GridPoint { 338 + g.dx, 306 + g.dy }));
        // Row 11 is r = 4 in the right column: 226 + 160 = 386. The level columns lie 276 apart
        // (338 and 614), unlike the 280 of ranks and names.
        EXPECT_EQ(LevelPlace(11, g.layoutCase), (GridPoint { 614 + g.dx, 386 + g.dy }));
    }
}

// Wider scores start further left so that they end at about the same place: 7, 150 and
// 1200 at X + 294, X + 290, X + 286 in the left column, X + 570, 566, 562 in the right.
TEST(ScoresLayout, scoreLeftEdgesMoveWithTheDigits)
{
    // The x values repeat the dx of Offsets, so a changed grid offset has to be changed in both
    // tables.
    const struct {
        LayoutCase layoutCase;
        int x;
    } Xs[] = {
        { LayoutCase::Large768Full, 117 },
        { LayoutCase::Large768Partial, -10 },
        { LayoutCase::Medium600Full, 0 },
        { LayoutCase::Medium600Partial, -30 },
        { LayoutCase::Small480Full, -85 },
        { LayoutCase::Small480Partial, -100 },
    };
    // The scores sit on both sides of each step: 99 and 100, 999 and 1000. Five digits get no step
    // of their own: 65535, the largest 16-bit score, starts where 1000 does.
    const struct {
        unsigned score;
        int left;
        int right;
    } Scores[] = { { 7, 294, 570 }, { 99, 294, 570 }, { 100, 290, 566 }, { 150, 290, 566 },
        { 999, 290, 566 }, { 1000, 286, 562 }, { 1200, 286, 562 }, { 65535, 286, 562 } };
    for (const auto& x : Xs)
        for (const auto& s : Scores) {
            SCOPED_TRACE(std::to_string(s.score) + " in case " + std::to_string(int(x.layoutCase)));
            // Row 3 stands for the left column and row 10 for the right. For 1200 in
            // Small480Partial the edges are -100 + 286 = 186 and -100 + 562 = 462.
            EXPECT_EQ(ScoreLabelLeft(3, s.score, x.layoutCase), x.x + s.left);
            EXPECT_EQ(ScoreLabelLeft(10, s.score, x.layoutCase), x.x + s.right);
        }
}

// Partial-screen frames: 608 x 432 at 16,14; 760 x 540 at 20,20; 788 x 653 at 118,48.
TEST(ScoresLayout, partialFramesPerScreenClass)
{
    // The screen class is written height first, then width, whereas Frame is left, top, width,
    // height.
    EXPECT_EQ(ScoresWindowPartialFrame({ 480, 640 }), (Frame { 16, 14, 608, 432 }));
    // 760 is 0.95 of 800 and 540 is 0.9 of 600. On the 1024 wide screen below, 0.95 gives 972.8
    // and 973 is expected, so the width is rounded, not cut off.
    EXPECT_EQ(ScoresWindowPartialFrame({ 600, 800 }), (Frame { 20, 20, 760, 540 }));
    EXPECT_EQ(ScoresWindowPartialFrame({ 768, 1024 }), (Frame { 118, 48, 788, 653 }));
    // A 1024x600 screen uses the 600 factors with the wide width: 973 x 540 at 26,20.
    EXPECT_EQ(ScoresWindowPartialFrame({ 600, 1024 }), (Frame { 26, 20, 973, 540 }));
}

// One text in four languages as UTF-8. The fields are matched to languages by the explicit calls
// in the test, so their order need not be that of the Language enum.
struct TextCase {
    ScoresText text;
    const char* english;
    const char* spanish;
    const char* dutch;
    const char* frisian;
};

// Trailing blanks belong to the captions and must survive editing. The Spanish question is split
// before "Est" because a \x escape takes in every hex digit that follows, and E is one.
const TextCase Texts[] = {
    { ScoresText::BitBtn1, "Ok", "Aceptar ", "Ok", "Akkoart" },
    { ScoresText::BitBtn2, "of &Adding        ", "de &Sumar      ", "van &Plusgetal ",
        "fan &Plusgetal " },
    { ScoresText::BitBtn3, "of &Subtracting    ", "de &Restar     ", "van &Mingetal  ",
        "fan &Mingetal  " },
    { ScoresText::BitBtn5, "of &Multiplying    ", "de &Multiplicar", "van &Keergetal ",
        "fan &Keargetal " },
    { ScoresText::BitBtn6, "of &Dividing      ", "de &Dividir    ", "van &Deelgetal ",
        "fan &Dielgetal " },
    { ScoresText::TitleAdding, "HIGH SCORES of ADDING", "HIGH SCORES de SUMAR",
        "HIGH SCORES van PLUSGETAL", "HIGH SCORES fan PLUSGETAL" },
    { ScoresText::TitleSubtracting, "HIGH SCORES of SUBTRACTING", "HIGH SCORES de RESTAR",
        "HIGH SCORES van MINGETAL", "HIGH SCORES fan MINGETAL" },
    { ScoresText::TitleMultiplying, "HIGH SCORES of MULTIPLYING", "HIGH SCORES de MULTIPLICAR",
        "HIGH SCORES van KEERGETAL", "HIGH SCORES fan KEARGETAL" },
    { ScoresText::TitleDividing, "HIGH SCORES of DIVIDING", "HIGH SCORES de DIVIDIR",
        "HIGH SCORES van DEELGETAL", "HIGH SCORES fan DIELGETAL" },
    { ScoresText::LeaveQuestion, "You forgot to fill in your name!  Are you sure to leave?",
        "\xC2\xA1Has olvidado escribir tu nombre! \xC2\xBF"
        "Est\xC3\xA1s seguro de que quieres salir?",
        "Je bent vergeten je naam in te vullen! Ben je er zeker van dat je vertrekken wilt?",
        "Hast forgetten dyn namme te skriuwen! Bist der wis fan wei te gean?" },
};

// Every literal of every language, blanks, "&" markers and accents included.
TEST(ScoresTexts, everyCellAsWritten)
{
    for (const TextCase& t : Texts) {
        SCOPED_TRACE(int(t.text));
        // The lookup returns an optional, and an empty one equals no string, so a missing text
        // fails here just as a wrong one does.
        EXPECT_EQ(ScoresTextFor(t.text, Language::English), t.english);
        EXPECT_EQ(ScoresTextFor(t.text, Language::Spanish), t.spanish);
        EXPECT_EQ(ScoresTextFor(t.text, Language::Dutch), t.dutch);
        EXPECT_EQ(ScoresTextFor(t.text, Language::Frisian), t.frisian);
        // A language code outside the four must give no text at all, not fall back to one of them.
        EXPECT_EQ(ScoresTextFor(t.text, Language(5)), std::nullopt);
    }
    // This warning and the two captions below are single constants with no language to choose. The
    // literal is split before "d" because d is a hex digit and would join the \xB4 escape; the
    // final blank is part of the text.
    EXPECT_EQ(ScreenChangedText,
        "The size of the screen has been changed! You\xC2\xB4"
        "d better stop the program and "
        "start it again! ");
    EXPECT_EQ(ScreenChangedCaption, "Warning");
    EXPECT_EQ(ScoresWindowCaption, "Sumstack 3.1 High Scores");
}

TEST(ScoresTexts, titleOfEachOperation)
{
    // TitleTextOf gives the key of a title, not its words; ScoresTextFor turns that key into a
    // string for a language, such as TitleAdding into "HIGH SCORES de SUMAR" for Spanish.
    EXPECT_EQ(TitleTextOf(Operation::Adding), ScoresText::TitleAdding);
    EXPECT_EQ(TitleTextOf(Operation::Subtracting), ScoresText::TitleSubtracting);
    EXPECT_EQ(TitleTextOf(Operation::Multiplying), ScoresText::TitleMultiplying);
    EXPECT_EQ(TitleTextOf(Operation::Dividing), ScoresText::TitleDividing);
    // Without an operation there is no title, so a caller has to check the result before using it
    // as a key. This differs from InsertScore, which takes the dividing table for None.
    EXPECT_EQ(TitleTextOf(Operation::None), std::nullopt);
}

} // namespace
