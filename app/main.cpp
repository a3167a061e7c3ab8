// The main routine: loads the data file, opens the play window for a game, and writes the
// data file back when the program ends normally.

#include "app/desktop.h"
#include "engine/core/console.h"
#include "scores/datafile.h"
#include "engine/core/engine.h"
#include "engine/render/fonts.h"
#include "engine/game/game.h"
#include "play/playlayout.h"
#include "play/playwindow.h"
#include "play/console/qtconsole.h"
#include "engine/core/random.h"
#include "play/audio/sdlspeaker.h"
#include "engine/render/wellrenderer.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

using namespace sumstack;

namespace {

// A failure the program cannot recover from: the stop box and exit code 1.
int Fatal(const scores::DataFileError& error)
{
    QMessageBox box(QMessageBox::Critical, "Application Error",
        QString::fromStdString(error.message), QMessageBox::Ok);
    box.exec();
    return 1;
}

ScreenClass MeasureScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(800, 600);
    return SnapScreenClass(size.width(), size.height());
}

} // namespace

int main(int argc, char* argv[])
{
    app::RequireGraphicalDesktop();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Sumstack");
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();

    audio::SdlSpeaker speaker;
    QtConsole device(speaker);
    AppState state;
    Console console(state, device);

    state.startUpClockStart = console.GetTime();
    state.operation = Operation::None;
    scores::ScoreBook book;
    if (const auto error = scores::LoadDataFile(state, book))
        return Fatal(*error);
    scores::ValidateSettings(state);
    state.screenClass = MeasureScreen();
    state.musicOn = 0;
    state.soundEffectsOn = 1;

    PlayWindow playWindow(state);
    Random random;
    WellRenderer renderer(state, playWindow, console);
    Engine engine { state, console, renderer, random };
    console.SetFocusHook([&] { playWindow.FocusHolder(); });
    playWindow.SetGameRunner([&] { RunGame(engine); });

    // Until the menus exist, one game of Adding from level 1 is played; when it is over and
    // the window hides, the program ends.
    playWindow.SetHighScoreHook([] { QCoreApplication::exit(0); });
    state.operation = Operation::Adding;
    state.level = 1;
    playWindow.LayOutPlayWindow();
    playWindow.show();

    app.exec();

    if (const auto error = scores::SaveDataFile(state, book))
        return Fatal(*error);
    return 0;
}
