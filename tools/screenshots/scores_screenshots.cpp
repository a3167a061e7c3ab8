// Saves a picture of the high-score window just after a game: the default table with a
// new row pending at rank 9 and a name half typed in its editor.
//
//   sumstack_scores_screenshots HEIGHT full|partial simple|sophisticated OPERATION LANGUAGE OUT.png
//
// take-scores.sh runs it for the six layout cases and both colour schemes.

#include "play/playlayout.h"
#include "scores/window/highscorewindow.h"
#include "widgets/fonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace sumstack;

namespace {
struct NoMoves : widgets::Navigator {
    void ShowLevelChooser() override { }
    void ShowPlayWindow() override { }
    void ShowHighScores() override { }
    void ShowInformation(int) override { }
    void BringMainMenuToFront() override { }
    void BringSplashToFront() override { }
};
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 7) {
        std::fprintf(stderr,
            "usage: %s HEIGHT full|partial simple|sophisticated OPERATION LANGUAGE OUT.png\n",
            argv[0]);
        return 2;
    }
    widgets::InstallFontSubstitutions();
    AppState state;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    state.screenClass = SnapScreenClass(screen.width(), screen.height());
    if (state.screenClass.height != std::atoi(argv[1]))
        std::fprintf(stderr, "note: the screen is %dx%d, not of the asked class\n", screen.width(),
            screen.height());
    state.screenMode = std::strcmp(argv[2], "full") == 0 ? ScreenMode::Full : ScreenMode::Partial;
    state.colourScheme = std::strcmp(argv[3], "sophisticated") == 0 ? ColourScheme::Sophisticated
                                                                    : ColourScheme::Simple;
    state.operation = Operation(std::atoi(argv[4]));
    state.language = Language(std::atoi(argv[5]));
    state.level = 3;
    state.levelScore = 5;
    state.highScoreSingleTable = 1;

    scores::ScoreBook book = scores::DefaultScoreBook();
    NoMoves moves;
    scores::HighScoreWindow window(state, book, moves);
    window.SetScreenWarning({});
    window.Open();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "note: the window was not exposed\n");
    // Typed as a keyboard types it: key events carrying the characters.
    QLineEdit* edit = window.findChild<QLineEdit*>("Edit1");
    for (const QChar c : QString::fromUtf8("Zoë")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
    QTest::qWait(50);
    const bool saved = window.grab().save(QString::fromLocal8Bit(argv[6]));
    return saved ? 0 : 1;
}
