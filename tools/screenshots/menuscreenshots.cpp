// Saves pictures of the main menu and the level chooser as a player sees them on a screen
// of the asked class, in one language, with the chooser prepared for one operation and its
// how-to-play panel open.
//
//   sumstack_menu_screenshots HEIGHT full|partial LANGUAGE OPERATION MENU.png CHOOSER.png
//
// take-menus.sh runs it for every screen class, mode and language.

#include "play/playlayout.h"
#include "ui/chooser/levelchooser.h"
#include "ui/mainmenu/mainmenu.h"
#include "widgets/fonts.h"
#include "widgets/navigator.h"
#include "widgets/programlook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace sumstack;

namespace {

struct Quiet : ui::MenuSounds {
    void Sound(uint16_t) override { }
    void BusyDelay(uint32_t) override { }
    void NoSound() override { }
    void SystemBeep() override { }
};

struct Shower : widgets::Navigator {
    QWidget* chooser = nullptr;
    void ShowLevelChooser() override { chooser->show(); }
    void ShowPlayWindow() override { }
    void ShowHighScores() override { }
    void ShowInformation(int) override { }
    void BringMainMenuToFront() override { }
    void BringSplashToFront() override { }
};

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 7) {
        std::fprintf(stderr,
            "usage: %s HEIGHT full|partial LANGUAGE OPERATION MENU.png CHOOSER.png\n", argv[0]);
        return 2;
    }
    widgets::InstallFontSubstitutions();
    widgets::InstallProgramLook(app);

    AppState state;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    state.screenClass = SnapScreenClass(screen.width(), screen.height());
    state.screenMode = std::strcmp(argv[2], "full") == 0 ? ScreenMode::Full : ScreenMode::Partial;
    state.language = Language(std::atoi(argv[3]));
    if (state.screenClass.height != std::atoi(argv[1]))
        std::fprintf(stderr, "note: the screen is %dx%d, not of the asked class\n", screen.width(),
            screen.height());

    Quiet quiet;
    Shower shower;
    ui::MainMenu menu(state, shower, quiet);
    ui::LevelChooser chooser(state, shower, quiet);
    shower.chooser = &chooser;
    chooser.SetMainMenu(&menu);
    menu.SetChooser(&chooser);
    menu.LayOutMainMenu();
    menu.show();
    Settle();
    if (!menu.grab().save(QString::fromLocal8Bit(argv[5])))
        return 1;

    const int operation = std::atoi(argv[4]);
    auto* start = menu.findChild<QAbstractButton*>(QStringLiteral("BitBtn%1").arg(operation));
    if (!start)
        return 1;
    start->click();
    if (auto* howToPlay = chooser.findChild<QAbstractButton*>(QStringLiteral("BitBtn4")))
        howToPlay->click();
    Settle();
    return chooser.grab().save(QString::fromLocal8Bit(argv[6])) ? 0 : 1;
}
