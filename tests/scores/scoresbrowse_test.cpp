// The high-score window's browse mode, its places per layout case, its titles and texts,
// the screen warning and its painted board.

#include "scores/window/scorepictures.h"
#include "tests/scores/scoreswindowfixture.h"
#include "tests/support/focusmark.h"

#include <QImage>
#include <QPainter>

using namespace sumstack;
using namespace sumstack::scores;
using sumstack::testing::ScoresWindowFixture;

namespace {

using Browse = ScoresWindowFixture;

bool Bold(QPushButton* b) { return b->font().bold(); }
QColor TextColour(QPushButton* b) { return b->palette().color(QPalette::ButtonText); }

std::vector<bool> SymbolsShown(const ScoresWindowFixture& f)
{
    std::vector<bool> shown;
    for (int i = 11; i <= 18; ++i)
        shown.push_back(!f.Find(QStringLiteral("Image%1").arg(i))->isHidden());
    return shown;
}

// The main menu's high-scores button: Adding first, the four buttons shown; a game's
// result left in Level and LevelScore is reset and never enters.
TEST_F(Browse, buttonsSwitchTablesAndOperationFollows)
{
    state.operation = Operation::Adding;
    state.highScoreSingleTable = 0;
    state.level = 7;
    state.levelScore = 500;
    Open();
    EXPECT_EQ(state.level, 1);
    EXPECT_EQ(state.levelScore, 0);
    EXPECT_EQ(book.nameEntryPending, 0);
    EXPECT_TRUE(Edit1()->isHidden());
    EXPECT_EQ(Score(1), "12");
    for (const char* name : { "BitBtn2", "BitBtn3", "BitBtn5", "BitBtn6" })
        EXPECT_TRUE(Button(name)->isVisible()) << name;
    EXPECT_TRUE(Bold(Button("BitBtn2")));
    EXPECT_EQ(SymbolsShown(*this),
        (std::vector<bool> { true, true, false, false, false, false, false, false }));

    Button("BitBtn3")->click();
    EXPECT_EQ(state.operation, Operation::Subtracting);
    EXPECT_EQ(Name(12), " Jan Klaasen");
    EXPECT_TRUE(Bold(Button("BitBtn3")));
    EXPECT_EQ(TextColour(Button("BitBtn3")), QColor(Qt::black));
    for (const char* name : { "BitBtn2", "BitBtn5", "BitBtn6" }) {
        EXPECT_FALSE(Bold(Button(name))) << name;
        EXPECT_EQ(TextColour(Button(name)), QColor(0x00, 0x00, 0x80)) << name;
    }
    EXPECT_EQ(SymbolsShown(*this),
        (std::vector<bool> { false, false, true, true, false, false, false, false }));

    Button("BitBtn6")->click();
    EXPECT_EQ(state.operation, Operation::Dividing);
    EXPECT_EQ(Name(12), " Bromhaskel");
    EXPECT_EQ(SymbolsShown(*this),
        (std::vector<bool> { false, false, false, false, false, false, true, true }));
    EXPECT_EQ(book.nameEntryPending, 0);
    EXPECT_TRUE(Edit1()->isHidden());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(book.scoreTables, DefaultScoreBook().scoreTables);
}

// Browsing, Tab goes from Ok along the four operation buttons and back to Ok (the small X
// is no tab stop); each shows the focus mark, and Enter on a focused operation button
// shows that table and leaves the window open, while Enter on Ok leaves.
TEST_F(Browse, tabOrderFocusMarkAndEnterOnTheFocusedButton)
{
    state.operation = Operation::Adding;
    state.highScoreSingleTable = 0;
    Open();
    Button("BitBtn1")->setFocus(Qt::TabFocusReason);
    const std::vector<std::string> order { "BitBtn2", "BitBtn3", "BitBtn5", "BitBtn6", "BitBtn1" };
    for (const std::string& name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
    }
    for (const char* name : { "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn5", "BitBtn6" }) {
        QWidget* elsewhere = Button(std::string(name) == "BitBtn1" ? "BitBtn2" : "BitBtn1");
        EXPECT_TRUE(sumstack::testing::ShowsFocusMark(Button(name), elsewhere)) << name;
    }
    Button("BitBtn5")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Button("BitBtn5"), Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(state.operation, Operation::Multiplying);
    Button("BitBtn1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Button("BitBtn1"), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
}

// The score labels' left edges move with the digits: 1200, 150 and 7 in one column at
// X + 286, X + 290 and X + 294; X + 562, 566 and 570 in the right column.
TEST_F(Browse, scoreLabelsLeftEdgesPerCase)
{
    const struct {
        ScreenClass screen;
        ScreenMode mode;
        int x;
    } Cases[] = {
        { { 768, 1024 }, ScreenMode::Full, 117 },
        { { 768, 1024 }, ScreenMode::Partial, -10 },
        { { 600, 800 }, ScreenMode::Full, 0 },
        { { 600, 800 }, ScreenMode::Partial, -30 },
        { { 480, 640 }, ScreenMode::Full, -85 },
        { { 480, 640 }, ScreenMode::Partial, -100 },
    };
    const uint16_t scores[] = { 1200, 150, 7 };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.x);
        Make(c.screen, c.mode);
        book = DefaultScoreBook();
        for (int i = 0; i < 3; ++i) {
            book.scoreTables[0].at(1 + i).score = scores[i];
            book.scoreTables[0].at(7 + i).score = scores[i];
        }
        OpenAfterGame(Operation::Adding, 1, 0);
        const int tops[] = { 226, 266, 306 };
        const int lefts[] = { 286, 290, 294 };
        const int dy = ScoresGridOffset(LayoutCaseFor(c.screen, c.mode)).dy;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Find(QStringLiteral("s%1").arg(1 + i))->pos(),
                QPoint(c.x + lefts[i], tops[i] + dy));
            EXPECT_EQ(Find(QStringLiteral("s%1").arg(7 + i))->pos(),
                QPoint(c.x + lefts[i] + 276, tops[i] + dy));
        }
        EXPECT_EQ(Score(1), "1200");
        window->hide();
    }
}

// In the 640x480 class the title is text in the language and the operation; elsewhere it
// is hidden and the title picture shows.
TEST_F(Browse, titlesPerLanguageAndOperationOnTheSmallScreen)
{
    const struct {
        Language language;
        Operation operation;
        const char* title;
    } Titles[] = {
        { Language::Dutch, Operation::Multiplying, "HIGH SCORES van KEERGETAL" },
        { Language::Dutch, Operation::Dividing, "HIGH SCORES van DEELGETAL" },
        { Language::English, Operation::Adding, "HIGH SCORES of ADDING" },
        { Language::Spanish, Operation::Subtracting, "HIGH SCORES de RESTAR" },
        { Language::Frisian, Operation::Multiplying, "HIGH SCORES fan KEARGETAL" },
        { Language::Frisian, Operation::Dividing, "HIGH SCORES fan DIELGETAL" },
    };
    for (const ScreenMode mode : { ScreenMode::Partial, ScreenMode::Full }) {
        Make({ 480, 640 }, mode);
        for (const auto& t : Titles) {
            state.language = t.language;
            OpenAfterGame(t.operation, 1, 0);
            QLabel* title = Find<QLabel>("Panel14");
            EXPECT_EQ(title->text(), t.title);
            EXPECT_TRUE(title->isVisible());
            EXPECT_EQ(title->size(), QSize(520, 44));
            // The title fits its panel in every language.
            EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), 520) << t.title;
            EXPECT_TRUE(Find("Image6")->isHidden());
            EXPECT_TRUE(Find("Image5")->isHidden());
            EXPECT_EQ(SymbolsShown(*this), std::vector<bool>(8, false));
            window->hide();
        }
    }
    // Browsing on the small screen retitles with each table.
    state.language = Language::Dutch;
    state.operation = Operation::Adding;
    state.highScoreSingleTable = 0;
    Open();
    Button("BitBtn5")->click();
    EXPECT_EQ(Text("Panel14"), "HIGH SCORES van KEERGETAL");

    Make({ 600, 800 }, ScreenMode::Full);
    OpenAfterGame(Operation::Dividing, 1, 0);
    EXPECT_TRUE(Find("Panel14")->isHidden());
    EXPECT_NE(Text("Panel14"), "HIGH SCORES van DEELGETAL");
    EXPECT_TRUE(Find("Image6")->isVisible());
}

// Button captions follow the language, their blanks and "&" markers kept.
TEST_F(Browse, buttonCaptionsPerLanguage)
{
    state.language = Language::Spanish;
    state.highScoreSingleTable = 0;
    state.operation = Operation::Adding;
    Open();
    EXPECT_EQ(Button("BitBtn1")->text(), "Aceptar ");
    EXPECT_EQ(Button("BitBtn5")->text(), "de &Multiplicar");
    window->hide();
    state.language = Language::Frisian;
    Open();
    EXPECT_EQ(Button("BitBtn1")->text(), "Akkoart");
    EXPECT_EQ(Button("BitBtn6")->text(), "fan &Dielgetal ");
}

// The window applies the layout: places, the X button where there is no title bar, and
// the partial-screen frame.
TEST_F(Browse, windowTakesTheLayoutOfItsCase)
{
    Make({ 480, 640 }, ScreenMode::Partial);
    OpenAfterGame(Operation::Adding, 1, 0);
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(16, 14));
    EXPECT_EQ(window->frameGeometry().size(), QSize(608, 432));
    EXPECT_EQ(Find("Image10")->geometry(), QRect(32, 56, 536, 298));
    EXPECT_EQ(Find("BitBtn1")->geometry(), QRect(490, 360, 77, 25));
    EXPECT_TRUE(Find("BitBtn4")->isHidden());
    EXPECT_EQ(Find("Panel1")->pos(), QPoint(66, 100));
    EXPECT_EQ(Find("Statictext10")->pos(), QPoint(332, 226));
    EXPECT_EQ(Find("Label4")->pos(), QPoint(505, 80));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowTitleHint);
    window->hide();

    Make({ 768, 1024 }, ScreenMode::Full);
    OpenAfterGame(Operation::Adding, 1, 0);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Find("BitBtn4")->geometry(), QRect(995, 14, 15, 15));
    EXPECT_TRUE(Find("BitBtn4")->isVisible());
    EXPECT_EQ(Find("Image6")->geometry(), QRect(150, 78, 697, 85));
    EXPECT_EQ(Find("Image5")->geometry(), QRect(424, 570, 183, 49));
    EXPECT_EQ(Find("Image11")->pos(), QPoint(330, 565));
    EXPECT_EQ(Find("Panel7")->pos(), QPoint(563, 265));
}

// A screen now smaller than at start-up warns once per show; the table is shown anyway.
TEST_F(Browse, shrunkenScreenWarnsOncePerShow)
{
    screenHeight = 600;
    OpenAfterGame(Operation::Adding, 1, 0);
    QTest::qWait(20);
    EXPECT_EQ(warnings, 0);
    window->hide();
    screenHeight = 480;
    OpenAfterGame(Operation::Adding, 3, 5);
    QTest::qWait(20);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(Score(9), "5");
    EXPECT_EQ(book.nameEntryPending, 1);
    window->hide();
    OpenAfterGame(Operation::Adding, 1, 0);
    QTest::qWait(20);
    EXPECT_EQ(warnings, 2);
}

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// The board is raised (light top-left, shadow bottom-right) and its two column panels
// sunken, the shadow black in the simple scheme and #500000 in the other.
TEST(ScoresPictures, boardBevelsPerScheme)
{
    for (const auto& [scheme, shadow] : { std::pair { ColourScheme::Simple, 0x000000u },
             { ColourScheme::Sophisticated, 0x500000u } }) {
        QImage board(536, 298, QImage::Format_RGB32);
        board.fill(Qt::green);
        QPainter painter(&board);
        PaintScoreBoard(painter, scheme);
        painter.end();
        EXPECT_EQ(At(board, 0, 0), 0xFF0000u);
        EXPECT_EQ(At(board, 0, 150), 0xFF0000u);
        EXPECT_EQ(At(board, 300, 0), 0xFF0000u);
        EXPECT_EQ(At(board, 535, 297), shadow);
        EXPECT_EQ(At(board, 535, 150), shadow);
        EXPECT_EQ(At(board, 300, 297), shadow);
        EXPECT_EQ(At(board, 7, 150), 0x800000u); // between board edge and panel
        EXPECT_EQ(At(board, 13, 100), shadow); // panel's left edge
        EXPECT_EQ(At(board, 100, 15), shadow); // panel's top edge
        EXPECT_EQ(At(board, 240, 100), 0xFF0000u); // panel's right edge
        EXPECT_EQ(At(board, 100, 280), 0xFF0000u); // panel's bottom edge
        EXPECT_EQ(At(board, 100, 100), 0x800000u);
        EXPECT_EQ(At(board, 293, 100), shadow);
        EXPECT_EQ(At(board, 520, 100), 0xFF0000u);
        EXPECT_EQ(At(board, 266, 150), 0x800000u); // the gap between the panels
    }
}

// In full-screen mode the background has a raised frame 4 pixels wide, 5 inside the edge.
TEST(ScoresPictures, fullScreenFrame)
{
    QImage client(800, 600, QImage::Format_RGB32);
    QPainter painter(&client);
    PaintFullScreenFrame(painter, client.size(), ColourScheme::Simple);
    painter.end();
    EXPECT_EQ(At(client, 2, 2), 0x800000u);
    EXPECT_EQ(At(client, 5, 300), 0xFF0000u);
    EXPECT_EQ(At(client, 8, 300), 0xFF0000u);
    EXPECT_EQ(At(client, 400, 5), 0xFF0000u);
    EXPECT_EQ(At(client, 795, 300), 0x000000u);
    EXPECT_EQ(At(client, 792, 300), 0x000000u);
    EXPECT_EQ(At(client, 400, 595), 0x000000u);
    EXPECT_EQ(At(client, 11, 300), 0x800000u);
    EXPECT_EQ(At(client, 798, 598), 0x800000u);
    EXPECT_EQ(At(client, 400, 300), 0x800000u);
}

} // namespace
