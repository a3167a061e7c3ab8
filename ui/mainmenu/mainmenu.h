#pragma once

#include "engine/core/appstate.h"
#include "ui/mainmenu/mainmenutexts.h"
#include "ui/menuservices.h"
#include "widgets/framefitter.h"
#include "widgets/navigator.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QKeyEvent;
class QKeySequence;
class QMenu;
class QPushButton;

namespace sumstack::widgets {
class Panel;
class PictureView;
}

namespace sumstack::ui {

// The program's main window: the four operations, the high scores, the information, the
// sound, music, colour and language switches and Exit, each as a button and as a menu
// item. Closing it ends the program.
class MainMenu : public QMainWindow {
    Q_OBJECT
public:
    MainMenu(AppState& state, widgets::Navigator& navigator, MenuSounds& sounds,
        QWidget* parent = nullptr);
    ~MainMenu() override;

    // The level chooser, which StartOperation prepares; set once it exists.
    void SetChooser(ChooserPreparation* chooser) { m_chooser = chooser; }
    // Run when the window has been closed (Exit, the window manager): ends the program.
    void SetClosedHook(std::function<void()> closed) { m_closed = std::move(closed); }
    // The screen's current height; the primary screen's by default.
    void SetScreenHeight(std::function<int()> screenHeight);

    // Places the window and its panels for ScreenClass and ScreenMode: frameless over the
    // whole screen in full mode, a sizeable window of the partial size otherwise. Run it
    // before showing the window and whenever the screen mode changed.
    void LayOutMainMenu();
    // Draws the banner and the columns' backgrounds now, while the window system maps the
    // window, so that its first paint only copies them.
    void PaintPicturesAhead();

    // The controls the start-up dialog switches: the sound button BitBtn6, the music
    // button BitBtn17 and the Sound menu's items (enabled state, caption, check mark).
    QPushButton* SoundButton() const { return m_bitBtn6; }
    QPushButton* MusicButton() const { return m_bitBtn17; }
    QAction* SoundEffectOnItem() const { return m_soundeffecton1; }
    QAction* SoundEffectsOffItem() const { return m_soundeffectsoff1; }
    QAction* MusicOnItem() const { return m_musicon1; }
    QAction* MusicOffItem() const { return m_musicoff1; }

    // The play window re-arms the banner's hint whenever it is shown.
    void ResetBannerHint();
    bool BannerHintShown() const { return m_bannerHintOn; }
    bool MusicHintShown() const { return m_musicHintOn; }
    bool LanguagePanelShown() const;

    // Sets every text for the current Language.
    void ApplyLanguage();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void BuildOperationColumn();
    void BuildCommandColumn();
    void BuildLanguagePanel();
    bool IsOwnMenu(const QObject* object) const;
    bool ChooseByPlace(QObject* menu, const QKeyEvent& key);
    void BuildMenuBar();
    QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& place);
    QAction* MakeItem(
        QMenu* menu, const char* name, void (MainMenu::*handler)(), bool checkable = false);

    // Handlers, named after the control and the event.
    void FormShow();
    void FormClick();
    void FormKeyPress();
    void Panel2MouseMove();
    void StartOperation(Operation operation);
    void BitBtn1Click() { StartOperation(Operation::Adding); }
    void BitBtn2Click() { StartOperation(Operation::Subtracting); }
    void BitBtn3Click() { StartOperation(Operation::Multiplying); }
    void BitBtn4Click() { StartOperation(Operation::Dividing); }
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn17Click();
    void BitBtn7Click();
    void BitBtn9Click();
    void BitBtn8Click();
    void ChooseLanguage(Language language);
    void BitBtn10Click() { ChooseLanguage(Language::English); }
    void BitBtn11Click() { ChooseLanguage(Language::Spanish); }
    void BitBtn12Click() { ChooseLanguage(Language::Dutch); }
    void BitBtn13Click() { ChooseLanguage(Language::Frisian); }
    void Soundeffecton1Click();
    void Soundeffectsoff1Click();
    void Musicon1Click();
    void Musicoff1Click();
    void Simple1Click();
    void Sophisticated1Click();
    void ShowSingleTable(Operation operation);
    void Adding2Click() { ShowSingleTable(Operation::Adding); }
    void Subtracting2Click() { ShowSingleTable(Operation::Subtracting); }
    void Multiplicating1Click() { ShowSingleTable(Operation::Multiplying); }
    void Dividing2Click() { ShowSingleTable(Operation::Dividing); }
    void ShowInfoPage(int page, bool hideLanguagePanel = true);
    void About1Click() { ShowInfoPage(1); }
    void GameInstructions1Click() { ShowInfoPage(2); }
    void Order1Click() { ShowInfoPage(3, false); }
    void GameInstructionsx1Click() { ShowInfoPage(4); }
    void Disclaimer1Click() { ShowInfoPage(5); }

    void SetCheckMarks();
    void HideLanguagePanel();
    void SetButtonText(QPushButton* button, MainMenuText text);
    void SetSoundCaption(MainMenuText text) { SetButtonText(m_bitBtn6, text); }
    void SetMusicCaption(MainMenuText text) { SetButtonText(m_bitBtn17, text); }
    void Jingle(int tones, int ms);
    QPushButton* ButtonWithAccelerator(const QKeySequence& key) const;
    bool ScreenShrunk() const;
    void WarnScreenShrunk(std::string_view text);

    AppState& m_state;
    widgets::Navigator& m_navigator;
    MenuSounds& m_sounds;
    ChooserPreparation* m_chooser = nullptr;
    std::function<void()> m_closed;
    std::function<int()> m_screenHeight;
    widgets::FrameFitter m_frameFit { *this };
    bool m_maximisedByLayout = false;

    QWidget* m_client = nullptr;
    widgets::Panel* m_panel1 = nullptr;
    widgets::Panel* m_panel2 = nullptr;
    widgets::Panel* m_panel3 = nullptr;
    widgets::Panel* m_panel4 = nullptr;
    widgets::PictureView* m_image4 = nullptr;
    widgets::PictureView* m_image5 = nullptr;
    widgets::PictureView* m_image6 = nullptr;
    widgets::PictureView* m_commandBackground = nullptr;
    std::array<QPushButton*, 4> m_operationButtons {}; // BitBtn1..BitBtn4
    std::array<QPushButton*, 4> m_languageButtons {}; // BitBtn10..BitBtn13
    QPushButton* m_bitBtn5 = nullptr;
    QPushButton* m_bitBtn6 = nullptr;
    QPushButton* m_bitBtn17 = nullptr;
    QPushButton* m_bitBtn7 = nullptr;
    QPushButton* m_bitBtn9 = nullptr;
    QPushButton* m_bitBtn8 = nullptr;

    std::array<QMenu*, 6> m_menus {}; // Game1, Sound1, Color1, Language1, HighScores1, Info1
    QAction* m_exit1 = nullptr;
    std::array<QAction*, 4> m_gameItems {};
    QAction* m_soundeffecton1 = nullptr;
    QAction* m_soundeffectsoff1 = nullptr;
    QAction* m_musicon1 = nullptr;
    QAction* m_musicoff1 = nullptr;
    QAction* m_simple1 = nullptr;
    QAction* m_sophisticated1 = nullptr;
    std::array<QAction*, 4> m_languageItems {};
    std::array<QAction*, 4> m_highScoreItems {};
    std::array<QAction*, 5> m_infoItems {};

    int m_bannerMoves = 0; // the banner hint counter
    bool m_bannerHintOn = true;
    bool m_musicHintOn = false;
};

} // namespace sumstack::ui
