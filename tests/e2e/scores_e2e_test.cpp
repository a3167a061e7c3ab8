// The real program under Xvfb with a window manager, in the form whose games are over at
// once with 5 points (the scores probe): a game started from the main menu and ended by a
// key at its game over, the high-score window that follows it, a name with a non-ASCII
// letter typed as a keyboard types it, and the data file afterwards, byte for byte.

#include "tests/support/menupath.h"
#include "tests/support/programfixture.h"
#include "tests/support/xserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const QString PlayTitle = QStringLiteral("Sumstack 3.1 Play         ");
const QString ScoresTitle = QStringLiteral("Sumstack 3.1 High Scores");

constexpr int AddingTable = 1031;
constexpr int SubtractingTable = 1331;
constexpr int EntrySize = 25;
constexpr int NewRow = 4; // below the seeded 100, 90 and 80

int Entry(int table, int row) { return table + (row - 1) * EntrySize; }
int Score(const QByteArray& file, int at) { return uint8_t(file[at]) | uint8_t(file[at + 1]) << 8; }

// The default data file with the Adding table's rows 4 to 12 at score 0, so that any
// score of a game enters at row 4.
QByteArray SeededDataFile()
{
    QByteArray bytes = sumstack::testing::DefaultDataFile();
    if (bytes.size() != 2231)
        return {};
    const int seeded[] = { 100, 90, 80 };
    for (int row = 1; row <= 12; ++row) {
        const int score = row <= 3 ? seeded[row - 1] : 0;
        bytes[Entry(AddingTable, row)] = char(score & 0xFF);
        bytes[Entry(AddingTable, row) + 1] = char(score >> 8);
    }
    return bytes;
}

struct NameCase {
    const char* name;
    const char* typed; // UTF-8 as the keyboard sends it
    QByteArray stored; // Windows-1252
    sumstack::testing::Locale locale; // the program's
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

struct ScoresProgram : sumstack::testing::ProgramFixtureOf<::testing::TestWithParam<NameCase>> {
    QByteArray seeded = SeededDataFile();

    void SetUp() override
    {
        ProgramFixtureOf::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(seeded.size(), 2231);
    }

    QByteArray DataFile() const
    {
        return sumstack::testing::ReadFile(folder.filePath("sumstack.dat"));
    }

    // Why PlayToGameOver found no high-score window.
    QString failure;

    // Starts the program on the seeded file, with keys for typedLater on the keyboard, plays
    // a game and presses keys in the play window until the game is over and the
    // high-score window is the active window; returns its id, or an empty string with the
    // step that failed in failure.
    QString PlayToGameOver(const QString& typedLater)
    {
        auto fail = [&](const QString& why) {
            failure = why;
            return QString();
        };
        if (!x.MapKeysFor(typedLater))
            return fail("no free key for the name's letters");
        QProcessEnvironment env = program.processEnvironment();
        sumstack::testing::SetLocale(env, GetParam().locale);
        program.setProcessEnvironment(env);
        QFile f(folder.filePath("sumstack.dat"));
        if (!f.open(QIODevice::WriteOnly) || f.write(seeded) != seeded.size())
            return fail("the data file could not be written");
        f.close();
        program.start(qEnvironmentVariable("SCORES_PROBE"));
        if (!program.waitForStarted())
            return fail("the program did not start");
        // The start-up dialog comes first; a typed character leads on. Typed as the later
        // keys are (not sent to the window): the two ways of sending the same key must not
        // meet in the program's keyboard state.
        const QString dialog = WaitForShown(sumstack::testing::DialogTitle, 20000);
        if (dialog.isEmpty() || !x.Activate(dialog))
            return fail("no active start-up dialog");
        x.Tool("xdotool", { "key", "Return" });
        QString path;
        const QString play = sumstack::testing::PlayFromMainMenu(x, 1, &path);
        if (play.isEmpty())
            return fail(path);
        if (!x.Activate(play))
            return fail("the play window did not become active");
        // Keys are typed only while the play window is the active one, so none can go to
        // the high-score window once the game is over.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000 && program.state() == QProcess::Running) {
            const QString scores = WaitForShown(ScoresTitle, 400);
            if (!scores.isEmpty())
                return x.Activate(scores) ? scores : fail("the high-score window is not active");
            if (x.ActiveWindow() == play)
                x.Tool("xdotool", { "key", "Down" });
        }
        return fail(program.state() == QProcess::Running ? "no high-score window"
                                                         : "the program ended during the game");
    }
};

// The typed name reaches the data file in Windows-1252 at the new row of the Adding
// table, the other tables untouched.
TEST_P(ScoresProgram, typedNameIsStoredInWindows1252)
{
    const NameCase& c = GetParam();
    const QString scores = PlayToGameOver(QString::fromUtf8(c.typed));
    ASSERT_FALSE(scores.isEmpty()) << failure.toStdString();
    x.Tool("xdotool", { "type", "--delay", "80", QString::fromUtf8(c.typed) });
    // Typing a letter the keyboard lacks remaps a key for a moment; a key pressed while
    // the program takes in the restored map can be lost.
    QThread::msleep(300);
    x.Tool("xdotool", { "key", "Return" });
    // Leaving the high-score window brings the main menu back; closing it ends the run.
    const QString menu = WaitForShown(sumstack::testing::MainMenuTitle, 20000);
    ASSERT_TRUE(!menu.isEmpty() && sumstack::testing::WaitForActive(x, menu));
    ASSERT_TRUE(x.RequestClose(menu));
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0);
    const QByteArray saved = DataFile();
    ASSERT_EQ(saved.size(), 2231);
    EXPECT_EQ(saved.mid(SubtractingTable), seeded.mid(SubtractingTable));
    const int at = Entry(AddingTable, NewRow);
    EXPECT_EQ(Score(saved, at), 5);
    EXPECT_EQ(saved.mid(AddingTable, 3 * EntrySize), seeded.mid(AddingTable, 3 * EntrySize));
    EXPECT_EQ(int(uint8_t(saved[at + 2])), c.stored.size());
    EXPECT_EQ(saved.mid(at + 3, c.stored.size()), c.stored);
    EXPECT_GE(int16_t(uint8_t(saved[at + 23]) | uint8_t(saved[at + 24]) << 8), 1);
    // The rows below moved down one; the old row 12 fell off.
    EXPECT_EQ(saved.mid(Entry(AddingTable, 5), 7 * EntrySize),
        seeded.mid(Entry(AddingTable, 4), 7 * EntrySize));
}

// Asked to end while the editor is open, the program keeps the name as typed and ends as
// a normal close does (the session commits the pending entry before it saves).
TEST_P(ScoresProgram, sigtermWhileTypingKeepsTheName)
{
    const NameCase& c = GetParam();
    const QString scores = PlayToGameOver(QString::fromUtf8(c.typed));
    ASSERT_FALSE(scores.isEmpty()) << failure.toStdString();
    x.Tool("xdotool", { "type", "--delay", "80", QString::fromUtf8(c.typed) });
    QThread::msleep(300);
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QByteArray saved = DataFile();
    ASSERT_EQ(saved.size(), 2231);
    const int at = Entry(AddingTable, NewRow);
    EXPECT_EQ(Score(saved, at), 5);
    EXPECT_EQ(saved.mid(at + 3, c.stored.size()), c.stored);
}

using sumstack::testing::Locale;

// Each name typed composed and with a combining mark, into the program started without
// any locale; two of them also into the program started in C.UTF-8.
INSTANTIATE_TEST_SUITE_P(Names, ScoresProgram,
    ::testing::Values(NameCase { "ZoeComposed", "Zo\xC3\xAB", QByteArray("Zo\xEB"), Locale::None },
        NameCase { "ZoeCombining", "Zoe\xCC\x88", QByteArray("Zo\xEB"), Locale::None },
        NameCase { "JonsComposed", "J\xC3\xB6ns", QByteArray("J\xF6ns"), Locale::None },
        NameCase { "JonsCombining", "Jo\xCC\x88ns", QByteArray("J\xF6ns"), Locale::None },
        NameCase { "ZoeComposedUtf8", "Zo\xC3\xAB", QByteArray("Zo\xEB"), Locale::Utf8 },
        NameCase { "JonsCombiningUtf8", "Jo\xCC\x88ns", QByteArray("J\xF6ns"), Locale::Utf8 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
