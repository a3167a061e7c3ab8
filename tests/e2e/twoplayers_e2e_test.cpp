// Two players on one folder: two copies of the real program, each on an X server of its
// own, play a game each and enter a name; whichever quits last must keep the row the
// other one saved. The program is the form whose games are over at once with 5 points
// (the scores probe), so each game takes moments.

#include "tests/support/menupath.h"
#include "tests/support/programfixture.h"
#include "tests/support/xserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace t = sumstack::testing;

const QString ScoresTitle = QStringLiteral("Sumstack 3.1 High Scores");
const QString QuestionTitle = QStringLiteral("Warning");
constexpr int AddingTable = 1031;
constexpr int EntrySize = 25;

// The default data file with the Adding table's rows 4 to 12 at score 0, so that any
// score of a game enters the table.
QByteArray SeededDataFile()
{
    QByteArray bytes = t::DefaultDataFile();
    if (bytes.size() != 2231)
        return {};
    const int seeded[] = { 100, 90, 80 };
    for (int row = 1; row <= 12; ++row) {
        const int score = row <= 3 ? seeded[row - 1] : 0;
        bytes[AddingTable + (row - 1) * EntrySize] = char(score & 0xFF);
        bytes[AddingTable + (row - 1) * EntrySize + 1] = char(score >> 8);
    }
    return bytes;
}

// The names of the Adding table's rows, row 1 first.
QStringList AddingNames(const QByteArray& file)
{
    QStringList names;
    for (int row = 0; row < 12 && file.size() >= 2231; ++row) {
        const int at = AddingTable + row * EntrySize;
        names << QString::fromLatin1(file.mid(at + 3, qMin(20, int(uint8_t(file[at + 2])))));
    }
    return names;
}

// One player: the program on a display of its own, in the shared folder.
struct Player {
    t::XServer x { true, false };
    QProcess program;
    QString failure;

    bool Start(const QString& folder)
    {
        QProcessEnvironment env = x.Environment();
        env.insert("SDL_AUDIODRIVER", "dummy");
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(folder);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(qEnvironmentVariable("SCORES_PROBE"));
        if (!program.waitForStarted())
            return Fail("the program did not start");
        const QString dialog = t::WaitForShownOn(x, t::DialogTitle, 20000);
        if (dialog.isEmpty() || !x.Activate(dialog))
            return Fail("no active start-up dialog");
        x.Tool("xdotool", { "key", "Return" });
        return true;
    }

    // Plays games from the main menu until one makes the list, and enters name for it.
    bool PlayAndEnter(const QString& name)
    {
        for (int game = 0; game < 4; ++game) {
            const QString scores = PlayToGameOver();
            if (scores.isEmpty())
                return false;
            // Leaving with an empty name asks first, but only while a new row waits for
            // its name: the question tells that this game made the list.
            x.Tool("xdotool", { "key", "Return" });
            const QString question = t::WaitForShownOn(x, QuestionTitle, 3000);
            if (question.isEmpty())
                continue; // no points this game: the window has gone, play again
            if (!x.Activate(question))
                return Fail("the question did not become active");
            x.Tool("xdotool", { "key", "Escape" }); // Cancel: back to the editor
            if (!t::WaitForActive(x, scores))
                return Fail("the editor did not come back after Cancel");
            x.Tool("xdotool", { "type", "--delay", "80", name });
            x.Tool("xdotool", { "key", "Return" });
            const QString menu = t::WaitForShownOn(x, t::MainMenuTitle, 20000);
            if (menu.isEmpty() || !t::WaitForActive(x, menu))
                return Fail("no main menu after the name");
            return true;
        }
        return Fail("four games in a row scored nothing");
    }

    QString PlayToGameOver()
    {
        const QString play = t::PlayFromMainMenu(x, 1, &failure);
        if (play.isEmpty() || !x.Activate(play))
            return Fail("no active play window"), QString();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 120000 && program.state() == QProcess::Running) {
            const QString scores = t::WaitForShownOn(x, ScoresTitle, 400);
            if (!scores.isEmpty())
                return x.Activate(scores) ? scores : (Fail("scores not active"), QString());
            if (x.ActiveWindow() == play)
                x.Tool("xdotool", { "key", "Down" });
        }
        return Fail("no game over"), QString();
    }

    bool Quit()
    {
        const QString menu = t::WaitForShownOn(x, t::MainMenuTitle, 20000);
        if (menu.isEmpty() || !x.RequestClose(menu))
            return Fail("the main menu could not be closed");
        if (!program.waitForFinished(20000))
            return Fail("the program did not end");
        if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
            return Fail("the program did not end with exit code 0");
        return true;
    }

    bool Fail(const char* why)
    {
        if (failure.isEmpty())
            failure = QString::fromLatin1(why);
        return false;
    }

    ~Player()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(3000);
        }
    }
};

struct QuitOrder {
    const char* name;
    bool annaQuitsLast;
};

void PrintTo(const QuitOrder& c, std::ostream* out) { *out << c.name; }

class TwoPlayers : public ::testing::TestWithParam<QuitOrder> { };

// Anna starts first and enters her row; Bert starts while she still plays, so his start
// does not see her row, and enters his. The one who quits last writes the file last: both
// rows must be in it, below the three seeded ones, whatever the order.
TEST_P(TwoPlayers, theLastToQuitKeepsTheOthersRow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray seeded = SeededDataFile();
    ASSERT_EQ(seeded.size(), 2231);
    {
        QFile f(folder.filePath("sumstack.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(seeded), seeded.size());
    }
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("SUMSTACK_RUN_DIR") + "/Sumstack.mid",
        folder.filePath("Sumstack.mid")));

    auto anna = std::make_unique<Player>();
    auto bert = std::make_unique<Player>();
    ASSERT_TRUE(anna->x.Running() && bert->x.Running());
    ASSERT_TRUE(anna->Start(folder.path())) << anna->failure.toStdString();
    ASSERT_TRUE(anna->PlayAndEnter("Anna")) << anna->failure.toStdString();
    ASSERT_TRUE(bert->Start(folder.path())) << bert->failure.toStdString();
    ASSERT_TRUE(bert->PlayAndEnter("Bert")) << bert->failure.toStdString();

    Player& first = GetParam().annaQuitsLast ? *bert : *anna;
    Player& last = GetParam().annaQuitsLast ? *anna : *bert;
    ASSERT_TRUE(first.Quit()) << first.failure.toStdString();
    const QStringList afterFirst = AddingNames(t::ReadFile(folder.filePath("sumstack.dat")));
    EXPECT_EQ(afterFirst.count(GetParam().annaQuitsLast ? "Bert" : "Anna"), 1);
    ASSERT_TRUE(last.Quit()) << last.failure.toStdString();

    const QByteArray saved = t::ReadFile(folder.filePath("sumstack.dat"));
    ASSERT_EQ(saved.size(), 2231);
    const QStringList names = AddingNames(saved);
    EXPECT_EQ(names.count("Anna"), 1) << names.join(", ").toStdString();
    EXPECT_EQ(names.count("Bert"), 1) << names.join(", ").toStdString();
    EXPECT_EQ(saved.left(AddingTable), seeded.left(AddingTable)) << "settings and reserved block";
    EXPECT_EQ(saved.left(AddingTable + 3 * EntrySize), seeded.left(AddingTable + 3 * EntrySize))
        << "the three seeded rows stay on top";
    EXPECT_EQ(saved.mid(AddingTable + 300), seeded.mid(AddingTable + 300)) << "other tables";
    const QStringList folderNow
        = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(folderNow.join(", ").toStdString(), "sumstack.dat, Sumstack.mid")
        << "nothing left beside the two files";
}

INSTANTIATE_TEST_SUITE_P(Orders, TwoPlayers,
    ::testing::Values(QuitOrder { "annaQuitsLast", true }, QuitOrder { "bertQuitsLast", false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
