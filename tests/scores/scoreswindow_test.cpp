// The high-score window after a game: the new row at its rank, the name editor over it,
// and every way out committing the name.

#include "tests/scores/scoreswindowfixture.h"

#include <QClipboard>
#include <QMessageBox>
#include <QTimer>

using namespace sumstack;
using namespace sumstack::scores;
using sumstack::testing::ScoresWindowFixture;

namespace {

using Entry = ScoresWindowFixture;

// Score 5 at level 3 into the default Adding table: rank 9, the editor over it with the
// focus, the old 4, 3, 2 below it and the old score 1 gone.
TEST_F(Entry, newScoreLandsAtItsRankWithTheEditorOverIt)
{
    OpenAfterGame(Operation::Adding, 3, 5);
    const char* scores[] = { "12", "11", "10", "9", "8", "7", "6", "5", "5", "4", "3", "2" };
    const char* levels[] = { "1", "1", "1", "1", "1", "1", "1", "1", "3", "1", "1", "1" };
    for (int row = 1; row <= 12; ++row) {
        EXPECT_EQ(Score(row), scores[row - 1]) << row;
        EXPECT_EQ(Level(row), levels[row - 1]) << row;
        EXPECT_EQ(Text(QStringLiteral("Statictext%1").arg(row)), QString::number(row));
    }
    EXPECT_EQ(Name(8), " Orbivald");
    EXPECT_EQ(Name(10), " Ellipsor");
    EXPECT_EQ(Name(11), " Voltrane");
    EXPECT_EQ(Name(12), " Presswick");
    QWidget* panel9 = Find("Panel9");
    EXPECT_TRUE(panel9->isHidden());
    EXPECT_TRUE(Edit1()->isVisible());
    EXPECT_TRUE(Edit1()->text().isEmpty());
    EXPECT_EQ(Edit1()->pos(), panel9->pos() + QPoint(5, 6));
    EXPECT_EQ(QApplication::focusWidget(), Edit1());
    for (const char* name : { "BitBtn2", "BitBtn3", "BitBtn5", "BitBtn6" })
        EXPECT_TRUE(Button(name)->isHidden()) << name;
    EXPECT_EQ(book.nameEntryPending, 1);
    EXPECT_EQ(book.nameEntryRow, 9);
}

// A score that does not beat row 12 opens no editor; Ok has the focus and leaves at once.
TEST_F(Entry, scoreOfOneGetsNoEditor)
{
    OpenAfterGame(Operation::Adding, 2, 1);
    EXPECT_TRUE(Edit1()->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), Button("BitBtn1"));
    EXPECT_EQ(Score(12), "1");
    EXPECT_EQ(Name(12), " Menhiro");
    Key(Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(navigator.moves.back(), "main menu");
    EXPECT_EQ(book.scoreTables[0], DefaultTable(Operation::Adding));
}

// Typing a name and pressing Enter stores it at row 9 with score 5 and level 3.
TEST_F(Entry, enterCommitsTheTypedName)
{
    OpenAfterGame(Operation::Adding, 3, 5);
    Type("Class 4B");
    Key(Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(asked.empty());
    const HighScoreEntry& row9 = book.scoreTables[0].at(9);
    EXPECT_EQ(EntryName(row9), "Class 4B");
    EXPECT_EQ(row9.score, 5);
    EXPECT_EQ(row9.level, 3);
    EXPECT_EQ(StoredName(Operation::Adding, 10), "Ellipsor");
    EXPECT_EQ(book.nameEntryPending, 0);
    EXPECT_EQ(navigator.moves.back(), "main menu");
}

struct LeaveCase {
    const char* name;
    std::function<void(ScoresWindowFixture&)> leave;
};

const LeaveCase Leaves[] = {
    { "Escape", [](ScoresWindowFixture&) { ScoresWindowFixture::Key(Qt::Key_Escape); } },
    { "Enter", [](ScoresWindowFixture&) { ScoresWindowFixture::Key(Qt::Key_Return); } },
    { "Ok", [](ScoresWindowFixture& f) { f.Button("BitBtn1")->click(); } },
    { "X", [](ScoresWindowFixture& f) { f.Button("BitBtn4")->click(); } },
};

// Leaving with an empty editor asks first: Cancel returns to the editor with the entry
// still pending, Yes stores "Jan Klaasen".
TEST_F(Entry, emptyNameAsksCancelStaysYesStoresDefault)
{
    for (const LeaveCase& c : Leaves) {
        SCOPED_TRACE(c.name);
        book = DefaultScoreBook();
        asked.clear();
        OpenAfterGame(Operation::Multiplying, 3, 5);
        answers = { false };
        c.leave(*this);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].first, LeaveQuestion::YesCancel);
        EXPECT_EQ(asked[0].second, "You forgot to fill in your name!  Are you sure to leave?");
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(book.nameEntryPending, 1);
        EXPECT_EQ(QApplication::focusWidget(), Edit1());
        EXPECT_EQ(book.scoreTables[2], DefaultTable(Operation::Multiplying));

        answers = { true };
        c.leave(*this);
        EXPECT_EQ(asked.size(), 2u);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(StoredName(Operation::Multiplying, 9), "Jan Klaasen");
        EXPECT_EQ(book.scoreTables[2].at(9).score, 5);
    }
}

// Closing by the window system: with a name no question; empty, OK or Cancel.
TEST_F(Entry, closeCommitsOrAsksWithOkCancel)
{
    OpenAfterGame(Operation::Dividing, 4, 7);
    answers = { false };
    EXPECT_FALSE(window->close());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, LeaveQuestion::OkCancel);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(book.nameEntryPending, 1);

    answers = { true };
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(StoredName(Operation::Dividing, 7), "Jan Klaasen");

    book = DefaultScoreBook();
    asked.clear();
    OpenAfterGame(Operation::Dividing, 4, 7);
    Type("Mia");
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(StoredName(Operation::Dividing, 7), "Mia");
    EXPECT_EQ(book.scoreTables[3].at(7).level, 4);
}

// Another window of the program becoming active stores an empty name as "Jan Klaasen"
// without a question, and the window hides.
TEST_F(Entry, deactivationCommitsSilently)
{
    OpenAfterGame(Operation::Adding, 3, 5);
    QWidget mainMenu;
    mainMenu.show();
    mainMenu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainMenu));
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(StoredName(Operation::Adding, 9), "Jan Klaasen");
    EXPECT_EQ(book.nameEntryPending, 0);
    EXPECT_EQ(navigator.moves.back(), "main menu");
}

// While the real question box is open the window, its editor and the entry stay as they
// were, though the box is now the active window; Cancel returns to the editor.
TEST_F(Entry, openQuestionBoxIsNoLeaving)
{
    window = std::make_unique<HighScoreWindow>(state, book, navigator); // its own boxes
    window->SetScreenHeight([] { return 10000; });
    OpenAfterGame(Operation::Adding, 3, 5);
    bool checked = false;
    QTimer::singleShot(100, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        checked = true;
        EXPECT_EQ(box->text(), "You forgot to fill in your name!  Are you sure to leave?");
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_NE(box->button(QMessageBox::Yes), nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(Edit1()->isHidden());
        EXPECT_EQ(book.nameEntryPending, 1);
        box->button(QMessageBox::Cancel)->click();
    });
    Key(Qt::Key_Escape);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(book.nameEntryPending, 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), Edit1());
    EXPECT_EQ(book.scoreTables[0], DefaultTable(Operation::Adding));
}

// The program's end commits what is typed, once; a second call changes nothing.
TEST_F(Entry, pendingEntryCommittedAtTheEndOnce)
{
    OpenAfterGame(Operation::Subtracting, 2, 9);
    EXPECT_EQ(book.nameEntryRow, 5); // below the older 9
    Type("Ann");
    window->CommitPendingEntry();
    EXPECT_EQ(StoredName(Operation::Subtracting, 5), "Ann");
    EXPECT_EQ(book.nameEntryPending, 0);
    const ScoreBook after = book;
    window->CommitPendingEntry();
    EXPECT_EQ(book, after);
    Key(Qt::Key_Return); // the editor is gone: Ok leaves without a question
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(book, after);
}

// Hidden by anything else, the window keeps the row with its name as it stands.
TEST_F(Entry, hiddenFromOutsideKeepsTheRow)
{
    OpenAfterGame(Operation::Adding, 3, 5);
    Type("Bo");
    window->hide();
    EXPECT_EQ(StoredName(Operation::Adding, 9), "Bo");
    EXPECT_EQ(book.nameEntryPending, 0);
    EXPECT_EQ(navigator.moves.back(), "main menu");
}

// Typed text is shown as it will be stored: composed, '?' for what the code page lacks,
// seventeen characters at most; the data file's bytes are Windows-1252.
TEST_F(Entry, editorShowsTheStoredForm)
{
    OpenAfterGame(Operation::Adding, 3, 5);
    Type(QString::fromUtf8("Zoe\xCC\x88 \xC4\x8C"));
    EXPECT_EQ(Edit1()->text(), QString::fromUtf8("Zo\xC3\xAB ?"));
    Type(QString(30, 'x'));
    EXPECT_EQ(Edit1()->text().size(), 17);
    Key(Qt::Key_Return);
    const HighScoreEntry& row9 = book.scoreTables[0].at(9);
    ASSERT_EQ(row9.nameLength, 17);
    EXPECT_EQ(row9.name[0], 'Z');
    EXPECT_EQ(row9.name[1], 'o');
    EXPECT_EQ(row9.name[2], 0xEB);
    EXPECT_EQ(row9.name[4], '?');
    EXPECT_EQ(row9.name[16], 'x');
}

// The editor holds seventeen characters: the eighteenth is refused, typed or pasted, and
// a paste into a shorter name is cut at seventeen.
TEST_F(Entry, editorRefusesTheEighteenthCharacter)
{
    struct Case {
        const char* name;
        const char* before; // typed first
        const char* added;
        bool paste;
        const char* shown;
    };
    const Case cases[] = {
        { "seventeenth typed", "abcdefghijklmnop", "q", false, "abcdefghijklmnopq" },
        { "eighteenth typed", "abcdefghijklmnopq", "r", false, "abcdefghijklmnopq" },
        { "eighteenth pasted", "abcdefghijklmnopq", "r", true, "abcdefghijklmnopq" },
        { "long paste cut", "Ann", "abcdefghijklmnopqrstuvwxyz", true, "Annabcdefghijklmn" },
        { "paste that fits", "Ann", "Bo", true, "AnnBo" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAfterGame(Operation::Adding, 3, 5);
        Type(QString::fromLatin1(c.before));
        if (c.paste) {
            QApplication::clipboard()->setText(QString::fromLatin1(c.added));
            QTest::keyClick(Edit1(), Qt::Key_V, Qt::ControlModifier);
        } else {
            Type(QString::fromLatin1(c.added));
        }
        EXPECT_EQ(Edit1()->text(), QString::fromLatin1(c.shown));
        Key(Qt::Key_Return);
        EXPECT_EQ(StoredName(Operation::Adding, 9), c.shown);
        book = scores::DefaultScoreBook();
    }
}

} // namespace

namespace {

struct StoredNameCase {
    const char* name;
    std::vector<uint8_t> bytes; // the name bytes as a damaged or edited file holds them
    QString shown; // the name panel's text
};

void PrintTo(const StoredNameCase& c, std::ostream* out) { *out << c.name; }

struct StoredNames : ScoresWindowFixture, ::testing::WithParamInterface<StoredNameCase> { };

} // namespace

// A name read from the file is drawn on one line, each control byte as a middle dot, and
// never as markup; a break would draw it on two lines, as boxes or in bold.
TEST_P(StoredNames, areDrawnOnOneLineWithAStandInForControlBytes)
{
    const StoredNameCase& c = GetParam();
    HighScoreEntry& entry = book.scoreTables[0].at(3);
    std::copy(c.bytes.begin(), c.bytes.end(), entry.name.begin());
    entry.nameLength = uint8_t(c.bytes.size());
    OpenAfterGame(Operation::Adding, 1, 0);
    EXPECT_EQ(Name(3), c.shown);
    EXPECT_EQ(Find<QLabel>("Panel3")->textFormat(), Qt::PlainText);
}

INSTANTIATE_TEST_SUITE_P(Bytes, StoredNames,
    ::testing::Values(
        StoredNameCase { "lineBreak", { 'A', '\n', 'B' }, QString::fromUtf8(" A\u00B7B") },
        StoredNameCase {
            "carriageReturnAndTab", { '\r', 'C', '\t' }, QString::fromUtf8(" \u00B7C\u00B7") },
        StoredNameCase {
            "nulAndEscape", { 0x00, 'x', 0x1B, 0x1F }, QString::fromUtf8(" \u00B7x\u00B7\u00B7") },
        StoredNameCase { "delete", { 'D', 0x7F }, QString::fromUtf8(" D\u00B7") },
        // The five bytes the code page leaves undefined stand for C1 controls.
        StoredNameCase { "undefinedBytes", { 0x81, 0x8D, 0x8F, 0x90, 0x9D },
            QString::fromUtf8(" \u00B7\u00B7\u00B7\u00B7\u00B7") },
        // Printable bytes of the upper half stay what they are.
        StoredNameCase {
            "euroAndUmlaut", { 0x80, 'Z', 'o', 0xEB }, QString::fromUtf8(" \u20ACZo\u00EB") },
        StoredNameCase { "markup", { '<', 'b', '>', 'X' }, QStringLiteral(" <b>X") }),
    [](const auto& info) { return std::string(info.param.name); });
