/*
 * Walks the windows of one session through the states a user can bring them to, in both screen
 * modes and four languages, and turns each state into tab-separated report lines. RunScenes names
 * the case to the Reporter, then lets Scenes show the windows and call Check on each state.
 * Message boxes opened on the way are caught by the Reporter's event filter on the application,
 * because they hold up the scene that caused them. All cases share the session's windows and its
 * AppState, so the scenes put back what they change before the next case begins.
 */
#include "tools/fitcheck/scenes.h"

#include "app/session.h"
#include "app/splash/splashwindow.h"
#include "app/startdialog/startdialog.h"
#include "app/startuptime.h"
#include "console/qtconsole.h"
#include "engine/core/speaker.h"
#include "info/infowindow.h"
#include "play/playlayout.h"
#include "play/playwindow.h"
#include "scores/window/highscorewindow.h"
#include "tools/fitcheck/textfit.h"
#include "ui/chooser/levelchooser.h"
#include "ui/mainmenu/mainmenu.h"
#include "widgets/fonts.h"
#include "widgets/programlook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include <array>

namespace sumstack::fitcheck {

namespace {

    // Looked up with the Language value minus one, so the order must follow the enum, counted from
    // 1. A value outside it makes at() throw.
    constexpr std::array<const char*, 4> LanguageNames { "English", "Spanish", "Dutch", "Frisian" };

    // Handling one batch of events can post more, such as layout requests after a show, so several
    // passes are made before anything is measured. The fixed number keeps a window that posts
    // without end from holding up the run.
    void Settle()
    {
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
    }

    // Reports the windows as the scenes show them, under the current language and case.
    class Reporter : public QObject {
    public:
        // The report function is kept by reference and must outlive this object. A filter on the
        // application sees the events of its widgets without any of them being registered, so
        // boxes created deep inside handlers are found too.
        Reporter(QSize screen, const std::function<void(const SceneReport&)>& report)
            : m_screen(screen)
            , m_report(report)
        {
            qApp->installEventFilter(this);
        }
        ~Reporter() override { qApp->removeEventFilter(this); }

        void SetCase(ScreenMode mode, Language language)
        {
            // A screen that is exactly one of the known classes is named by its height alone, as
            // in "480 partial". Another size is written out, so 800x500 would give "800x500
            // partial" if no class matched it, and cannot be taken for the class it snaps to.
            const ScreenClass snapped = SnapScreenClass(m_screen.width(), m_screen.height());
            const bool exact
                = snapped.width == m_screen.width() && snapped.height == m_screen.height();
            m_case = (exact ? QString::number(m_screen.height())
                            : QStringLiteral("%1x%2").arg(m_screen.width()).arg(m_screen.height()))
                + (mode == ScreenMode::Full ? QStringLiteral(" full") : QStringLiteral(" partial"));
            m_language = QString::fromLatin1(LanguageNames.at(size_t(int(language) - 1)));
            // Place lines have no language column, so they are listed in one language only;
            // otherwise each would come four times per case.
            m_placesWanted = language == Language::English;
        }

        // Checks one window as it stands; its places are listed once per case.
        void Check(const QString& scene, QWidget& window)
        {
            // Pending layout and paint events must be done first, or the texts and places would be
            // those of a half-built window.
            Settle();
            if (!m_pictures.isEmpty())
                SavePicture(scene, window);
            if (m_placesWanted)
                ListPlaces(scene, window);
            // The line goes out for a window without misfits as well, and its count shows when a
            // window had no texts to check at all.
            const std::vector<DrawnText> texts = TextsOf(window);
            m_report({ QStringList { QStringLiteral("checked"), scene, m_language, m_case,
                           QString::number(texts.size()) }
                           .join(QLatin1Char('\t')),
                false });
            // The true flag marks the line as a misfit; the caller counts these for its exit code.
            for (const Misfit& misfit : MisfitsOf(texts))
                m_report({ QStringList { QStringLiteral("misfit"), scene, misfit.control,
                               m_language, m_case, misfit.problem }
                               .join(QLatin1Char('\t')),
                    true });
        }

        // Boxes open modally inside the scenes' handlers: each is checked and then closed.
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* box = qobject_cast<QMessageBox*>(watched);
            if (box && event->type() == QEvent::Show) {
                // The show event comes before the box is ready to be measured, and the handler
                // that opened it waits until it closes. A zero timer runs the check from the box's
                // own event loop instead. With the box as its context, the timer is dropped if the
                // box is destroyed first.
                QTimer::singleShot(0, box, [this, box] {
                    // The first 24 characters tell boxes with the same title apart. simplified()
                    // also turns tabs and line breaks into spaces, which would otherwise break the
                    // tab-separated line.
                    const QString opening = box->text().simplified().left(24);
                    Check(QStringLiteral("box ") + box->windowTitle().trimmed()
                            + QStringLiteral(": ") + opening,
                        *box);
                    // Ends the wait of the handler that opened the box, so the scene goes on;
                    // nobody is there to press a button.
                    box->done(QMessageBox::Cancel);
                });
            }
            // The event is only watched, and goes on to its receiver.
            return false;
        }

    private:
        // The picture of the window as the check saw it, named by scene, case and language
        // ("main-menu-480-partial-english.png").
        void SavePicture(const QString& scene, QWidget& window)
        {
            QString name = scene + QLatin1Char(' ') + m_case + QLatin1Char(' ') + m_language;
            name = name.toLower();
            // Lower case comes first because the pattern keeps only a-z and digits. Each run of
            // other characters becomes one dash: "level chooser 1, level 20" in case "600 full"
            // and Dutch gives "level-chooser-1-level-20-600-full-dutch". Scenes whose names differ
            // only in punctuation or case would share one file.
            name.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
            window.grab().save(m_pictures + QLatin1Char('/') + name + QStringLiteral(".png"));
        }

        void ListPlaces(const QString& scene, QWidget& window)
        {
            auto place = [&](const QString& control, const QRect& r) {
                m_report({ QStringList { QStringLiteral("place"), scene, control, m_case,
                               QStringLiteral("%1,%2,%3,%4")
                                   .arg(r.left())
                                   .arg(r.top())
                                   .arg(r.width())
                                   .arg(r.height()) }
                               .join(QLatin1Char('\t')),
                    false });
            };
            // The window's own rectangle is in screen coordinates, while those of the controls
            // below are relative to their direct parent.
            place(QStringLiteral("-"), window.geometry());
            for (QWidget* control : window.findChildren<QWidget*>()) {
                // Leaves out windows that merely belong to this one, controls hidden in this
                // state, and parts without a name of their own, including those that Qt names
                // itself with "qt_".
                if (control->window() != &window || !control->isVisibleTo(&window)
                    || control->objectName().isEmpty()
                    || control->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                place(ControlName(window, *control), control->geometry());
            }
        }

        // Read once at construction; when the variable is unset the string is empty and no
        // pictures are saved.
        QString m_pictures = qEnvironmentVariable("SUMSTACK_FIT_PICTURES");
        QSize m_screen;
        const std::function<void(const SceneReport&)>& m_report;
        QString m_case;
        QString m_language;
        bool m_placesWanted = false;
    };

    // Searches the window's children at every depth by object name and gives null when the name is
    // missing or belongs to another type. Without a template argument it looks for buttons.
    template <typename T = QAbstractButton> T* Child(QWidget& window, const char* name)
    {
        return window.findChild<T*>(QString::fromLatin1(name));
    }

    // click() runs the connected handlers before it returns, so a modal box opened by one has
    // already been checked and closed when Settle begins. A disabled button does not react, and a
    // name that is not found is passed over.
    void Click(QWidget& window, const char* name)
    {
        if (auto* button = Child(window, name))
            button->click();
        Settle();
    }

    // Builds one session's windows for the case and walks them through their states.
    class Scenes {
    public:
        Scenes(QSize screen, Reporter& reporter)
            : m_console(m_speaker)
            , m_session(Devices(screen))
            , m_reporter(reporter)
        {
            m_session.BuildWindows();
            // With empty functions here, whatever the play window starts through these two hooks
            // does nothing during the check.
            m_session.Play().SetGameRunner([] {});
            m_session.Play().SetHighScoreHook([] {});
            m_state.screenClass = SnapScreenClass(screen.width(), screen.height());
        }

        // The settings are written afresh for every case, since the scenes before have changed
        // them. Chooser presses the buttons of the menu that MainMenu leaves shown, so it comes
        // after it.
        void Run(ScreenMode mode, Language language)
        {
            AppState& state = m_session.State();
            state.screenClass = m_state.screenClass;
            state.screenMode = mode;
            state.language = language;
            state.soundEffectsOn = 1;
            state.musicOn = 0;
            MainMenu();
            Chooser();
            Play();
            HighScores();
            Information();
            Splash();
            StartDialog(mode);
        }

    private:
        // Called while m_session is being initialised, so it may use only its argument and members
        // declared above m_session.
        app::Session::Devices Devices(QSize screen)
        {
            app::Session::Devices devices;
            devices.console = &m_console;
            devices.screen = screen;
            return devices;
        }

        void MainMenu()
        {
            ui::MainMenu& menu = m_session.Menu();
            menu.LayOutMainMenu();
            menu.show();
            menu.ApplyLanguage();
            m_reporter.Check(QStringLiteral("main menu"), menu);
            // The same object name occurs in several windows, with a different button behind it in
            // each; the window passed decides which one is pressed.
            Click(menu, "BitBtn7");
            m_reporter.Check(QStringLiteral("main menu, language panel"), menu);
            menu.ApplyLanguage();
            // Shown again on a screen that has shrunk since the start: the warning box.
            menu.SetScreenHeight([] { return 100; });
            // Hiding first makes the next show a real one. The box it brings up is reported by the
            // event filter, so no Check is called here.
            menu.hide();
            menu.show();
            Settle();
            // Gives the menu the real height again; otherwise it would go on taking the screen for
            // 100 high in the scenes and cases that follow.
            menu.SetScreenHeight([this] { return int(m_state.screenClass.height); });
        }

        void Chooser()
        {
            ui::MainMenu& menu = m_session.Menu();
            ui::LevelChooser& chooser = m_session.Chooser();
            // The menu's buttons BitBtn1 to BitBtn4 open the same chooser for operations 1 to 4.
            // The level entries are tried for the first only, the instructions for each.
            for (int operation = 1; operation <= 4; ++operation) {
                // The Latin-1 bytes are a temporary that lives until this statement ends, long
                // enough for the call; a pointer to them kept for later would dangle.
                Click(menu, QStringLiteral("BitBtn%1").arg(operation).toLatin1().constData());
                const QString scene = QStringLiteral("level chooser %1").arg(operation);
                if (operation == 1) {
                    m_reporter.Check(scene, chooser);
                    // The widest level the box shows.
                    if (auto* edit = chooser.findChild<QLineEdit*>(QStringLiteral("Edit1"))) {
                        edit->setText(QStringLiteral("20"));
                        m_reporter.Check(scene + QStringLiteral(", level 20"), chooser);
                        // A refused level: the warning line.
                        edit->setText(QStringLiteral("0"));
                        Click(chooser, "BitBtn1");
                        m_reporter.Check(scene + QStringLiteral(", warning"), chooser);
                        // Takes the refused 0 out of the field again before the chooser goes on to
                        // its other states.
                        edit->clear();
                    }
                }
                Click(chooser, "BitBtn4");
                m_reporter.Check(scene + QStringLiteral(", how to play"), chooser);
                // The chooser is hidden at the end of each turn so that the next menu button opens
                // it anew.
                chooser.hide();
                Settle();
            }
        }

        void Play()
        {
            play::PlayWindow& window = m_session.Play();
            window.LayOutPlayWindow();
            window.show();
            Settle();
            m_reporter.Check(QStringLiteral("play window"), window);
            window.ToggleInstructions();
            m_reporter.Check(QStringLiteral("play window, instructions"), window);
            // The second toggle undoes the first, so the next case starts from the plain window
            // again.
            window.ToggleInstructions();
            window.hide();
            Settle();
        }

        void HighScores()
        {
            AppState& state = m_session.State();
            scores::HighScoreWindow& window = m_session.HighScores();
            window.LayOutScoresWindow();
            // After a game that made the list: the name editor, and the question on leaving
            // it empty.
            state.operation = Operation::Adding;
            // Level, score and operation are what a finished game would leave in the state, and
            // Open shows the window for them; they must be set before it is called.
            state.level = 20;
            state.levelScore = 32000;
            state.highScoreSingleTable = 1;
            window.Open();
            m_reporter.Check(QStringLiteral("high scores, name editor"), window);
            // The name is still empty here, so the question comes up inside this call and is
            // checked and closed before it returns. The second click further down is made with a
            // name typed.
            window.BitBtn1Click();
            if (auto* edit = window.findChild<QLineEdit*>(QStringLiteral("Edit1")))
                edit->setText(QStringLiteral("Maximiliaan Smits"));
            m_reporter.Check(QStringLiteral("high scores, name typed"), window);
            window.BitBtn1Click();
            window.hide();
            Settle();
            // After a game that did not.
            state.operation = Operation::Dividing;
            state.level = 1;
            state.levelScore = 0;
            state.highScoreSingleTable = 1;
            window.Open();
            m_reporter.Check(QStringLiteral("high scores"), window);
            window.hide();
            Settle();
            // Browsing from the main menu, on a screen that has shrunk since the start.
            state.highScoreSingleTable = 0;
            state.operation = Operation::Subtracting;
            window.SetScreenHeight([] { return 100; });
            window.Open();
            m_reporter.Check(QStringLiteral("high scores, browsing"), window);
            // The window outlives the scene and is opened again in the next case, so it gets the
            // real height back.
            window.SetScreenHeight([this] { return int(m_state.screenClass.height); });
            window.hide();
            Settle();
        }

        void Information()
        {
            // Built anew for each case, unlike the session's windows, and placed by the frame of
            // the main menu.
            info::InfoWindow window(m_session.State());
            window.ShowInfoWindow(m_session.Menu().frameGeometry());
            // The page numbers are cast straight to InfoPage, so this range must follow that enum.
            for (int page = 1; page <= 5; ++page) {
                window.SelectPage(info::InfoPage(page));
                m_reporter.Check(QStringLiteral("information page %1").arg(page), window);
            }
            window.hide();
            Settle();
        }

        void Splash()
        {
            app::SplashWindow splash(m_session.State());
            // Comes before the show, so that the splash is ready when it appears. The window is
            // local and goes away at the end of the scene.
            splash.Prepare();
            splash.show();
            m_reporter.Check(QStringLiteral("splash"), splash);
        }

        void StartDialog(ScreenMode mode)
        {
            AppState& state = m_session.State();
            app::StartDialog dialog(state, m_session);
            dialog.Place();
            dialog.show();
            dialog.FormShow();
            m_reporter.Check(QStringLiteral("start-up dialog"), dialog);
            dialog.ShowNotice(TextFor(app::SlowStartNotice, state.language));
            m_reporter.Check(QStringLiteral("start-up dialog, slow start"), dialog);
            // The three clicks go through sound off, then the screen mode switched, then sound on
            // again. Each starts from the state the one before left, so their order decides what
            // the scene names say.
            dialog.BitBtn1Click();
            m_reporter.Check(QStringLiteral("start-up dialog, sound off"), dialog);
            dialog.BitBtn3Click();
            m_reporter.Check(QStringLiteral("start-up dialog, sound off, screen switched"), dialog);
            dialog.BitBtn1Click();
            m_reporter.Check(QStringLiteral("start-up dialog, sound on, screen switched"), dialog);
            dialog.hide();
            // The walk ends with the screen mode switched. The mode of this case is put back, and
            // the menu is laid out again to match it.
            state.screenMode = mode;
            state.soundEffectsOn = 1;
            m_session.Menu().LayOutMainMenu();
            Settle();
        }

        // Members are built in the order they are declared: the console takes the speaker, and the
        // session takes the console's address, so these three must stay in this order.
        engine::NullSpeaker m_speaker;
        QtConsole m_console;
        app::Session m_session;
        Reporter& m_reporter;
        // Only its screenClass is used: the class of the real screen, copied into the session's
        // state for each case and read by the height functions given to the windows.
        AppState m_state;
    };

} // namespace

void RunScenes(QSize screen, const std::function<void(const SceneReport&)>& report)
{
    // Fonts and look decide how wide the texts are, so both are installed before the first window
    // is built.
    widgets::InstallFontSubstitutions();
    widgets::InstallProgramLook(*qApp);
    // Made before the scenes, so that its filter is already in place while the windows are built,
    // and destroyed after them, since they hold a reference to it.
    Reporter reporter(screen, report);
    Scenes scenes(screen, reporter);
    for (const ScreenMode mode : { ScreenMode::Partial, ScreenMode::Full })
        for (const Language language :
            { Language::English, Language::Spanish, Language::Dutch, Language::Frisian }) {
            // Must come before Run: every line of the case, those for message boxes included,
            // carries the labels set here. Two modes and four languages give eight cases.
            reporter.SetCase(mode, language);
            scenes.Run(mode, language);
        }
}

} // namespace sumstack::fitcheck
