// The information window offscreen: every page's lines as written for it, the page bar,
// focus paging, the pictures and headings of each page, the layout cases and the three
// ways to close it.
#include "info/infowindow.h"
#include "tests/support/focusmark.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace sumstack;
using namespace sumstack::info;

using Lines = std::map<int, std::string>;

// The footer exists in two spellings of equal length, 30 characters after the 77 spaces, that
// differ in dashes and inner blanks. Which page carries which is part of what the tests check.
const std::string Wide = std::string(77, ' ') + "------   Sumstack Info  ------";
const std::string Narrow = std::string(77, ' ') + "-------  Sumstack Info -------";

// The key is the line number from 1 to 32, and a number left out means that the line must be
// empty. The text is compared exactly, so trailing blanks such as the one after "but in" and the
// odd wording must stay as they are.
const Lines EnglishGameInstructions {
    { 1, "    You play Sumstack by manoeuvring the falling numbers and" },
    { 2, "    making sums by placing three numbers above each other." },
    { 4, "    With the arrow-keys or the mouse buttons can move the numbers" },
    { 5, "    to the left, to the right and drop them quickly. With the pause-" },
    { 6, "    button it is possible to stop the game for a while, but in " },
    { 7, "    consequence your \"fall-space\" becomes smaller and you " },
    { 8, "    receive less points." },
    { 10, "    For each good calculation you get 1 point; however, if you " },
    { 11, "    place a number rapidly you will be given 2 points. Try to " },
    { 12, "    play as quick as possible! After completing 15 sums you proceed" },
    { 13, "    to the next level." },
    { 15, "    For every empty line in the \"fall-space\" you will then receive 1 point." },
    { 16, "    Depending of the level and how quick you have played, you will also receive" },
    { 17, "    a bonus: at most 1 point in level 1, till 100 points in level 20 and higher." },
    { 19,
        "    The sums are getting more difficult and the numbers fall down more rapidly "
        "according as" },
    { 20, "    you proceed in the game." },
    { 22,
        "    Sumstack has been designed in such a way, that for every player there is a "
        "suitable level to" },
    { 23, "    begin with. However, the best score will be obtained starting in a high level." },
    { 25,
        "    Furthermore the speed of the falling numbers is independent of the clock-speed of "
        "the " },
    { 26,
        "    computer. In this way it is possible to compare the results obtained on different "
        "computers." },
    { 28,
        "    If you have achieved a good result in the game, you can write your name in the "
        "High Score list." },
    { 32, Wide },
};

// The headings at 3 and 13 begin with three blanks and the running text with four. The numbers
// missing after each "For example:" are lines that must stay empty on this page.
const Lines EnglishRulesAddSub {
    { 1, "    In the main-menu you can choose four operations. The rules of the game are in" },
    { 3, "   Adding:" },
    { 5,
        "    If you place three numbers above each other, then the number above must be the sum "
        "of the numbers" },
    { 6, "    underneath." },
    { 9, "    For example:" },
    { 13, "   Subtracting:" },
    { 15,
        "    If you place three numbers above each other, then the number above must be the "
        "subtraction" },
    { 16, "    of the numbers underneath." },
    { 19, "    For example:" },
    { 22,
        "    Extra rule: if you place a number above an other one, making a column of two "
        "numbers," },
    { 23,
        "    then the number at top must be larger then the number underneath and may not be "
        "equal." },
    { 24, "    (this is only a rule of the game, in reality you can subtract two equals numbers)" },
    { 27, "    The following two examples are not allowed:" },
    { 32, Narrow },
};

// Built like the page for adding and subtracting but with other line numbers: headings at 1 and
// 15, examples at 7 and 21. Tests that look for a heading or an example must therefore pick the
// number by page.
const Lines EnglishRulesMulDiv {
    { 1, "   Multiplying:" },
    { 3,
        "    If you place three numbers above each other, then the number above must be the "
        "multiplication" },
    { 4, "    of the two numbers underneath." },
    { 7, "    For example:" },
    { 11,
        "    Extra rule: it is not allowed to make multiplications larger than 999 (also not "
        "allowed for the " },
    { 12, "    other operations)." },
    { 15, "   Dividing:" },
    { 17,
        "    If you place three numbers above each other, then the number above must be the "
        "division" },
    { 18, "    of the two numbers underneath." },
    { 21, "    For example:" },
    { 24,
        "    Extra rule: if you place a number above an other one, making a column of two "
        "numbers," },
    { 25,
        "    then the number at top must be divisible by the number underneath and may not be "
        "equal." },
    { 26, "    (this is only a rule of the game, in reality you can divide two equal numbers)" },
    { 29, "    The following two examples are not allowed:" },
    { 32, Narrow },
};

// The window is not built in a SetUp, because each test chooses its own language, class and mode
// through Open. state is declared before window, so it is destroyed after the window that was made
// from it.
struct InfoFixture : ::testing::Test {
    AppState state;
    std::unique_ptr<InfoWindow> window;

    // Fills the state first and then builds and shows a new window from it. A second call in the
    // same test replaces the window, so widget pointers taken before that call are no longer
    // valid.
    void Open(
        Language language, ScreenClass screen = { 600, 800 }, ScreenMode mode = ScreenMode::Full)
    {
        state.language = language;
        state.screenClass = screen;
        state.screenMode = mode;
        window = std::make_unique<InfoWindow>(state);
        window->ShowInfoWindow(QRect(128, 48, 768, 653));
    }

    // n counts from 1. The result is a UTF-8 copy, which matters for the accented texts and lets a
    // caller keep it after the window is replaced.
    std::string Line(int n) const { return window->Line(n)->text().toStdString(); }

    // Every line of the page as the table says, the rest empty.
    void ExpectLines(const Lines& expected) const
    {
        // Runs over all 32 lines and not just over the table's entries, so text left behind by the
        // page shown before also fails.
        for (int n = 1; n <= 32; ++n) {
            const auto it = expected.find(n);
            EXPECT_EQ(Line(n), it == expected.end() ? std::string() : it->second) << "line " << n;
        }
    }

    bool Bold(int n) const { return window->Line(n)->font().bold(); }
    // isHidden looks at the widget's own hidden state. isVisible would also depend on whether
    // every parent is shown.
    bool Shown(Figure figure) const { return !window->FigureWidget(figure)->isHidden(); }
};

TEST_F(InfoFixture, showingOpensTheAboutPage)
{
    Open(Language::English);
    EXPECT_EQ(window->CurrentPage(), InfoPage::About);
    EXPECT_EQ(Line(1),
        "It´s a challenging and educational game in which you have to make rapid calculations.");
    EXPECT_EQ(Line(2), "");
    // The third line is checked for two fragments only, so the wording around them can change
    // without failing here.
    EXPECT_NE(Line(3).find("3.12"), std::string::npos);
    EXPECT_NE(Line(3).find("95, 98 and NT"), std::string::npos);
    EXPECT_EQ(Line(32), Wide);
    for (int n = 4; n <= 31; ++n)
        EXPECT_EQ(Line(n), "") << n;
}

TEST_F(InfoFixture, englishPagesHaveTheirLines)
{
    Open(Language::English);
    window->SelectPage(InfoPage::GameInstructions);
    ExpectLines(EnglishGameInstructions);
    window->SelectPage(InfoPage::RulesAddSub);
    ExpectLines(EnglishRulesAddSub);
    window->SelectPage(InfoPage::RulesMulDiv);
    ExpectLines(EnglishRulesMulDiv);
    window->SelectPage(InfoPage::Disclaimer);
    // Of the disclaimer only the first line and the footer are compared here.
    EXPECT_EQ(Line(1), "    Some necessary juridical words:");
    EXPECT_EQ(Line(32), Narrow);
}

// What the other languages read: first lines and headings.
struct LanguageCase {
    // Expected texts for one language. They are compared exactly, leading and trailing blanks
    // included.
    Language language;
    const char* instructions1;
    const char* rules1;
    const char* adding;
    const char* subtracting;
    const char* multiplying;
    const char* dividing;
    const char* disclaimer1;
    // The & belongs to the expected text: Qt uses it to mark the shortcut letter, and text()
    // returns it unchanged.
    std::vector<std::string> buttons; // BitBtn3, 2, 6, 7, 8, 1
    std::vector<std::string> keys; // Label35..37
};

// Some uneven entries are intended to match as they stand: the Spanish "Suma:" has four leading
// blanks where "Resta:" has three, and the Frisian disclaimer opens with the English line.
const LanguageCase LanguageCases[] = {
    { Language::Spanish, "    Para jugar a Sumstack debes mover los números que caen con las ",
        "    En el menú principal puedes elegir entre cuatro operaciones. Las reglas del juego "
        "son en la",
        "    Suma:", "   Resta:", "   Multiplicación:", "   División:",
        "    Algunos términos jurídicos necesarios:",
        { "A&cerca de", "&Instrucciones del juego", "I&nstrucciones + -",
            "Ins&trucciones x :", "&Disclaimer", "&Volver" },
        { "izquierda", "derecha", "caer rápido" } },
    { Language::Dutch, "    In Sumstack stuur je de vallende getallen met de pijltjestoetsen",
        "    In het hoofdmenu kun je kiezen uit vier onderdelen. De respectievelijke spelregels "
        "zijn in",
        "   Plusgetal:", "   Mingetal:", "   Keergetal:", "   Deelgetal:",
        "    Enkele noodzakelijke juridische woorden:",
        { "&Omtrent", "&Spelregels", "S&pelregels + -", "Sp&elregels x :", "&Disclaimer",
            "&Terug" },
        { "naar links ", "naar rechts ", "snel naar beneden" } },
    { Language::Frisian, "    Yn Sumstack bestjoerest de fallende getallen  mei de pylkje-",
        "    Yn it haadmenu kinst in kar meitsje út fjouwer ûnderdielen. De spulregels binne yn ",
        "   Plusgetal:", "   Mingetal:", "   Keargetal:", "   Dielgetal:",
        "    Some necessary juridical words:",
        { "&Oangeande", "Spul&regels", "S&pulregels + -", "Sp&ulregels x :", "D&isclaimer",
            "&Werom" },
        { "nei lofts", "nei rjochts", "hurd nei ûnderen" } },
    { Language::English, "    You play Sumstack by manoeuvring the falling numbers and",
        "    In the main-menu you can choose four operations. The rules of the game are in",
        "   Adding:", "   Subtracting:", "   Multiplying:", "   Dividing:",
        "    Some necessary juridical words:",
        { "&About", "&Game Instructions", "Game &Instructions + -",
            "Game I&nstructions x :", "&Disclaimer", "&Back" },
        { "to the left", "to the right", "drop quickly" } },
};

TEST_F(InfoFixture, everyLanguageHasItsCaptionsFirstLinesAndHeadings)
{
    for (const LanguageCase& c : LanguageCases) {
        // The first instruction line is different in each language, so it tells which case failed.
        SCOPED_TRACE(c.instructions1);
        Open(c.language);
        // Pairs by index with c.buttons. The numbers in the button names do not follow the order
        // of the bar, and each case must supply six captions because the index is not checked.
        const BarButton order[] = { BarButton::BitBtn3, BarButton::BitBtn2, BarButton::BitBtn6,
            BarButton::BitBtn7, BarButton::BitBtn8, BarButton::BitBtn1 };
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(window->Button(order[i])->text().toStdString(), c.buttons[i]);

        window->SelectPage(InfoPage::GameInstructions);
        EXPECT_EQ(Line(1), c.instructions1);
        // KeyCaption takes the label's own number, 35 to 37, while the expected texts are indexed
        // from 0.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(window->KeyCaption(35 + i)->text().toStdString(), c.keys[i]);
        window->SelectPage(InfoPage::RulesAddSub);
        EXPECT_EQ(Line(1), c.rules1);
        EXPECT_EQ(Line(3), c.adding);
        EXPECT_EQ(Line(13), c.subtracting);
        window->SelectPage(InfoPage::RulesMulDiv);
        EXPECT_EQ(Line(1), c.multiplying);
        EXPECT_EQ(Line(15), c.dividing);
        window->SelectPage(InfoPage::Disclaimer);
        EXPECT_EQ(Line(1), c.disclaimer1);
    }
}

// Every line the English page fills is filled in every language too, and the page's
// "For example:" lines stand where the pictures are.
TEST_F(InfoFixture, otherLanguagesFillTheLinesEnglishFills)
{
    // Only the keys of the English tables are used below, to tell which lines are filled.
    const std::pair<InfoPage, const Lines*> pages[]
        = { { InfoPage::RulesAddSub, &EnglishRulesAddSub },
              { InfoPage::RulesMulDiv, &EnglishRulesMulDiv } };
    const std::map<Language, std::string> example { { Language::Spanish, "    Por ejemplo:" },
        { Language::Dutch, "    Bijvoorbeeld:" }, { Language::Frisian, "    Bygelyks:" } };
    for (const auto& [language, forExample] : example) {
        Open(language);
        for (const auto& [page, english] : pages) {
            window->SelectPage(page);
            for (int n = 1; n <= 32; ++n)
                EXPECT_EQ(Line(n).empty(), !english->count(n)) << "line " << n;
            const int first = page == InfoPage::RulesAddSub ? 9 : 7;
            EXPECT_EQ(Line(first), forExample);
        }
    }
}

TEST_F(InfoFixture, frisianDisclaimerIsTheEnglishTextAndOneFrisianLine)
{
    Open(Language::English);
    window->SelectPage(InfoPage::Disclaimer);
    std::vector<std::string> english;
    for (int n = 1; n <= 31; ++n)
        english.push_back(Line(n));
    Open(Language::Frisian);
    window->SelectPage(InfoPage::Disclaimer);
    int frisianOnly = 0;
    for (int n = 1; n <= 31; ++n) {
        // english counts from 0 and the lines from 1, hence n - 1. Where English has text the
        // Frisian line must equal it; text on a line that English leaves empty is counted as the
        // Frisian addition.
        if (!english[n - 1].empty())
            EXPECT_EQ(Line(n), english[n - 1]) << n;
        else if (!Line(n).empty())
            ++frisianOnly;
    }
    EXPECT_EQ(frisianOnly, 1);
}

TEST_F(InfoFixture, eachPageShowsItsPicturesHeadingsAndButtonColour)
{
    Open(Language::English);
    // Starts with the multiplying page so that the later switches also show that bold headings,
    // pictures and the key help are reset and not merely added to.
    window->SelectPage(InfoPage::RulesMulDiv);
    EXPECT_TRUE(Bold(1));
    EXPECT_TRUE(Bold(15));
    EXPECT_FALSE(Bold(3));
    EXPECT_FALSE(Bold(13));
    for (const Figure f : { Figure::Image4, Figure::Label40, Figure::Image9, Figure::Image11,
             Figure::Label41, Figure::Image10 })
        EXPECT_TRUE(Shown(f)) << int(f);
    for (const Figure f :
        { Figure::Image1, Figure::Image2, Figure::Image3, Figure::Label38, Figure::Label39 })
        EXPECT_FALSE(Shown(f)) << int(f);
    // The cast is unchecked and relies on the Label figures being QLabel objects. The trailing
    // blanks in these texts are part of the comparison.
    EXPECT_EQ(static_cast<QLabel*>(window->FigureWidget(Figure::Label40))->text(), "12 = 4 x 3");
    EXPECT_EQ(static_cast<QLabel*>(window->FigureWidget(Figure::Label41))->text(), "4 = 12 : 3 ");
    EXPECT_TRUE(window->KeyHelpPanel()->isHidden());
    const QColor black(Qt::black), navy(0, 0, 0x80);
    // The button of the current page has black text and the other page buttons navy. BitBtn1, the
    // Back button, is not covered by the loop.
    EXPECT_EQ(window->Button(BarButton::BitBtn7)->palette().color(QPalette::ButtonText), black);
    for (const BarButton b :
        { BarButton::BitBtn3, BarButton::BitBtn2, BarButton::BitBtn6, BarButton::BitBtn8 })
        EXPECT_EQ(window->Button(b)->palette().color(QPalette::ButtonText), navy);

    window->SelectPage(InfoPage::RulesAddSub);
    EXPECT_FALSE(Bold(1)) << "the bold heading of the page before stays bold";
    EXPECT_TRUE(Bold(3));
    EXPECT_TRUE(Bold(13));
    for (const Figure f :
        { Figure::Image1, Figure::Label38, Figure::Image2, Figure::Label39, Figure::Image3 })
        EXPECT_TRUE(Shown(f)) << int(f);
    EXPECT_FALSE(Shown(Figure::Image9));
    EXPECT_EQ(static_cast<QLabel*>(window->FigureWidget(Figure::Label38))->text(), "10 = 6 + 4");
    EXPECT_EQ(static_cast<QLabel*>(window->FigureWidget(Figure::Label39))->text(), "1 = 4 - 3   ");

    window->SelectPage(InfoPage::GameInstructions);
    // The key help belongs to the game instructions: it was hidden on the multiplying page above
    // and has to appear here.
    EXPECT_FALSE(window->KeyHelpPanel()->isHidden());
    EXPECT_FALSE(Shown(Figure::Image1));
    EXPECT_FALSE(Bold(3));
}

// The caption depends on the pages visited and not just on the current one. In the small class it
// starts long, the game instructions shorten it, About keeps the short form and the rules page
// brings back the long one.
TEST_F(InfoFixture, spanishSmallClassShortensTheInstructionsButton)
{
    Open(Language::Spanish, { 480, 640 }, ScreenMode::Full);
    // This pointer serves only the first window. After the second Open below the button is fetched
    // again.
    QPushButton* button = window->Button(BarButton::BitBtn2);
    EXPECT_EQ(button->text().toStdString(), "&Instrucciones del juego");
    window->SelectPage(InfoPage::GameInstructions);
    EXPECT_EQ(button->text().toStdString(), "&Instrucciones");
    EXPECT_EQ(Line(14), "    Por cada línea libre en el espacio de juego conseguirás");
    window->SelectPage(InfoPage::About);
    EXPECT_EQ(button->text().toStdString(), "&Instrucciones") << "About leaves it";
    window->SelectPage(InfoPage::RulesAddSub);
    EXPECT_EQ(button->text().toStdString(), "&Instrucciones del juego");

    Open(Language::Spanish, { 600, 800 }, ScreenMode::Full);
    window->SelectPage(InfoPage::GameInstructions);
    EXPECT_EQ(window->Button(BarButton::BitBtn2)->text().toStdString(), "&Instrucciones del juego");
    EXPECT_EQ(Line(14),
        "    Por cada línea libre en el espacio de juego (rectángulo oscuro) conseguirás");
}

TEST_F(InfoFixture, footerAndCloseButtonOnlyWhereThereIsRoom)
{
    // One flag stands for both the footer and the close button, so the list can hold only cases
    // where the two agree. The 768 class in partial mode is not among them: the layout table shows
    // the footer there but not the X.
    struct Case {
        ScreenClass screen;
        ScreenMode mode;
        bool shown;
    };
    const Case cases[] = { { { 768, 1024 }, ScreenMode::Full, true },
        { { 600, 800 }, ScreenMode::Full, true }, { { 600, 800 }, ScreenMode::Partial, false },
        { { 480, 640 }, ScreenMode::Full, false }, { { 480, 640 }, ScreenMode::Partial, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.height);
        Open(Language::English, c.screen, c.mode);
        // The check goes in both directions, so a footer that shows where it should be hidden
        // fails as well.
        EXPECT_EQ(!window->Line(32)->isHidden(), c.shown);
        EXPECT_EQ(!window->CloseX()->isHidden(), c.shown);
    }
    Open(Language::English, { 768, 1024 }, ScreenMode::Full);
    // These are the numbers of the "full768" row in the layout test: X at 1006, page at 230, 100
    // with height 533, bar at 144, 80. The width of 531 is not in that row.
    EXPECT_EQ(window->CloseX()->x(), 1006);
    EXPECT_EQ(window->PageArea()->geometry(), QRect(230, 100, 531, 533));
    EXPECT_EQ(window->ButtonBar()->pos(), QPoint(144, 80));
    Open(Language::English, { 480, 640 }, ScreenMode::Partial);
    EXPECT_EQ(window->Scroller()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(window->Line(9)->y(), 142);
    EXPECT_EQ(window->Button(BarButton::BitBtn1)->x(), 530);
}

TEST_F(InfoFixture, tabFromAboutShowsTheGameInstructions)
{
    Open(Language::English);
    window->activateWindow();
    // Offscreen there may be no window manager to act on activateWindow, so Qt is told directly
    // which window is active. Without an active window focusWidget() can be null.
    QApplication::setActiveWindow(window.get());
    // An ASSERT, because the key clicks below go to the focused widget and make no sense if it is
    // not this button.
    ASSERT_EQ(QApplication::focusWidget(), window->Button(BarButton::BitBtn3));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->Button(BarButton::BitBtn2));
    // No click is needed: the arrival of the focus alone builds the page.
    EXPECT_EQ(window->CurrentPage(), InfoPage::GameInstructions);
    EXPECT_EQ(Line(1), EnglishGameInstructions.at(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window->CurrentPage(), InfoPage::RulesAddSub);
}

// The bar's tab order is About, Game Instructions, Rules + -, Rules x :, Disclaimer and
// Back, round again to About; each page button builds its page as the focus reaches it,
// and every button of the bar shows the focus mark.
TEST_F(InfoFixture, tabGoesAlongTheBarAndEveryButtonShowsTheFocusMark)
{
    Open(Language::English);
    sumstack::testing::ActivateWindowOf(window.get());
    ASSERT_EQ(QApplication::focusWidget(), window->Button(BarButton::BitBtn3));
    struct Step {
        BarButton focused;
        InfoPage page;
    };
    // One full round of the bar, each entry giving the button that has the focus after a Tab and
    // the page then showing. On Back the page stays at Disclaimer, and the next Tab wraps round to
    // About.
    const Step steps[] = {
        { BarButton::BitBtn2, InfoPage::GameInstructions },
        { BarButton::BitBtn6, InfoPage::RulesAddSub },
        { BarButton::BitBtn7, InfoPage::RulesMulDiv },
        { BarButton::BitBtn8, InfoPage::Disclaimer },
        { BarButton::BitBtn1, InfoPage::Disclaimer }, // Back builds no page
        { BarButton::BitBtn3, InfoPage::About },
    };
    for (const Step& step : steps) {
        // The key goes to whatever has the focus at that moment, so each step starts where the one
        // before ended and their order matters.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), window->Button(step.focused)) << int(step.focused);
        EXPECT_EQ(window->CurrentPage(), step.page) << int(step.focused);
    }
    // From the first button backwards must reach Back, which shows that the round closes in both
    // directions.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), window->Button(BarButton::BitBtn1));
    for (int i = 0; i < BarButtonCount; ++i) {
        // The second button gives the focus another place to be, so it must differ from the one
        // under test. Value 0 is paired with BitBtn2 and the others with BitBtn3.
        QPushButton* elsewhere = window->Button(i == 0 ? BarButton::BitBtn2 : BarButton::BitBtn3);
        EXPECT_TRUE(sumstack::testing::ShowsFocusMark(window->Button(BarButton(i)), elsewhere))
            << i;
    }
}

// Enter on the focused Back button closes the window; on a page button it keeps the page.
TEST_F(InfoFixture, enterPressesTheFocusedBarButton)
{
    Open(Language::English);
    sumstack::testing::ActivateWindowOf(window.get());
    // Setting the focus builds the page, as Tab does, so RulesMulDiv is already showing before
    // Return is pressed. The check after it shows that the key changed nothing.
    window->Button(BarButton::BitBtn7)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->Button(BarButton::BitBtn7), Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->CurrentPage(), InfoPage::RulesMulDiv);
    window->Button(BarButton::BitBtn1)->setFocus(Qt::TabFocusReason);
    // Return has to act on the button that has the focus; on Back that means closing, unlike on
    // the page button above.
    QTest::keyClick(window->Button(BarButton::BitBtn1), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(InfoFixture, escapeBackAndTheSmallXCloseTheWindow)
{
    const InfoPage pages[] = { InfoPage::About, InfoPage::GameInstructions, InfoPage::RulesAddSub,
        InfoPage::RulesMulDiv, InfoPage::Disclaimer };
    for (const InfoPage page : pages) {
        // Each round needs a new window, since Escape has closed the one before.
        Open(Language::English);
        window->SelectPage(page);
        // Pages count from 1 and buttons from 0, so page 1, About, goes with button 0. Escape is
        // sent to the page's own button, where the focus would be, and must close the window from
        // there.
        QTest::keyClick(window->Button(BarButton(int(page) - 1)), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << int(page);
    }
    Open(Language::English);
    window->Button(BarButton::BitBtn1)->click();
    EXPECT_FALSE(window->isVisible());
    Open(Language::English);
    // Open's default, the 600 class in full mode, is one of the cases where the X is shown.
    window->CloseX()->click();
    EXPECT_FALSE(window->isVisible());
}

// A line wider than the page area would be cut off at its right edge.
TEST_F(InfoFixture, everyLineFitsThePageArea)
{
    for (const Language language :
        { Language::English, Language::Spanish, Language::Dutch, Language::Frisian }) {
        Open(language);
        // The pages are numbered 1 to 5, so the cast covers each of them. A new page would need a
        // higher bound here.
        for (int page = 1; page <= 5; ++page) {
            window->SelectPage(InfoPage(page));
            for (int n = 1; n <= 31; ++n) {
                QLabel* line = window->Line(n);
                // The right end of the text is the label's left edge plus the text's width in the
                // label's current font, so a bold heading is measured as bold and the result
                // depends on the installed fonts.
                const int needed = line->x() + line->fontMetrics().horizontalAdvance(line->text());
                EXPECT_LE(needed, 531 - 4) << "language " << int(language) << " page " << page
                                           << " line " << n << ": " << Line(n);
            }
        }
        window->SelectPage(InfoPage::GameInstructions);
        for (int n = 35; n <= 37; ++n) {
            QLabel* label = window->KeyCaption(n);
            // The key captions sit in their own panel, so its width is the limit and not that of
            // the page area.
            EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()),
                window->KeyHelpPanel()->width())
                << n;
        }
    }
}

TEST_F(InfoFixture, reopeningAfterALanguageChangeShowsTheNewLanguage)
{
    Open(Language::English);
    window->SelectPage(InfoPage::RulesAddSub);
    // Hides the window without destroying it, so that the same object is shown again below.
    window->hide();
    // Changes only the state. The window has to read the language again when it is shown, not just
    // when it is built.
    state.language = Language::Dutch;
    window->ShowInfoWindow(QRect());
    // Showing the window starts at About again, although the adding page was open when it was
    // hidden.
    EXPECT_EQ(window->CurrentPage(), InfoPage::About);
    window->SelectPage(InfoPage::RulesAddSub);
    EXPECT_EQ(Line(3), "   Plusgetal:");
    // The button captions are checked along with the page text, as they too must follow the new
    // language.
    EXPECT_EQ(window->Button(BarButton::BitBtn1)->text().toStdString(), "&Terug");
}

} // namespace
