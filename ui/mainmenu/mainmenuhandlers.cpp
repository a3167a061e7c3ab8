// The main menu's handlers and its texts.

#include "ui/mainmenu/mainmenu.h"

#include "layout/shades.h"
#include "ui/mainmenu/mainmenulayout.h"
#include "widgets/buttonkeys.h"
#include "widgets/keyboardmap.h"
#include "widgets/panel.h"
#include "widgets/picture.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcutEvent>

#include <algorithm>

namespace sumstack::ui {

namespace {

    QString ToQString(std::string_view text)
    {
        // The length is passed along because a string_view need not end in a null character.
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }

    std::optional<QString> Localised(MainMenuText text, Language language)
    {
        // An empty result means that there is no text for this language. The callers then leave
        // the control's present text alone instead of blanking it.
        const std::optional<std::string_view> literal = TextFor(MainMenuTextOf(text), language);
        if (!literal)
            return std::nullopt;
        return ToQString(*literal);
    }

} // namespace

void MainMenu::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps the language panel open and avoids repeating the screen
    // warning.
    if (!event->spontaneous())
        FormShow();
}

void MainMenu::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // The base class decides first whether the close is accepted; the hook must not run for a
    // window that stays open.
    if (event->isAccepted() && m_closed)
        m_closed();
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Menus come before the window test because an open menu is a window of its own and would
        // be turned away there.
        if (IsOwnMenu(watched) && ChooseByPlace(watched, *key))
            return true;
        if (!widget || widget->window() != this)
            break;
        // Enter on a focused button presses it, and Tab moves the focus: neither is a
        // typed character.
        if (widgets::PressFocusedButton(*this, *key))
            return true;
        const bool navigation = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Keys that type nothing, such as the arrows, and Alt or Ctrl combinations leave the
        // language panel open. The key is not consumed here, so it still goes on to its control.
        if (!key->text().isEmpty() && !navigation
            && !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
            FormKeyPress();
        break;
    }
    case QEvent::Shortcut: {
        // A letter that a button and a menu-bar item share (in English S, L, H, I and X)
        // would do nothing at all; the button on the window takes it.
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        // Only a clash is settled here; a shortcut with a single owner takes Qt's normal route, as
        // does a clash in which no usable button carries the letter.
        if (shortcut->isAmbiguous())
            if (QPushButton* button = ButtonWithAccelerator(shortcut->key())) {
                button->click();
                return true;
            }
        break;
    }
    case QEvent::MouseMove:
        if (watched == m_panel2)
            Panel2MouseMove();
        break;
    case QEvent::MouseButtonPress:
        if (watched == m_client)
            FormClick();
        break;
    case QEvent::ToolTip:
        // A hint that is switched off shows nothing, though the control keeps its text.
        if ((watched == m_panel2 && !m_bannerHintOn) || (watched == m_bitBtn17 && !m_musicHintOn))
            return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainMenu::IsOwnMenu(const QObject* object) const
{
    return object == menuBar()
        || std::find(m_menus.begin(), m_menus.end(), object) != m_menus.end();
}

// In an open menu, and in the menu bar reached with Alt, a letter chooses the item it
// marks; a key that types a non-Latin letter chooses by the Latin letter it carries.
bool MainMenu::ChooseByPlace(QObject* menu, const QKeyEvent& key)
{
    const widgets::PlacedKey placed = widgets::KeyByPlace(key);
    // Equal keys mean there is nothing to translate and the menu handles the event itself. This
    // test also stops the Latin key sent below from being translated again if it comes back
    // through the filter, provided KeyByPlace leaves it unchanged.
    if (placed.key == key.key())
        return false;
    QKeyEvent latin(QEvent::KeyPress, placed.key, key.modifiers(), key.nativeScanCode(),
        key.nativeVirtualKey(), key.nativeModifiers(), placed.text, key.isAutoRepeat(),
        key.count());
    // sendEvent returns only after the menu has handled the key, so the event can live on the
    // stack.
    QCoreApplication::sendEvent(menu, &latin);
    return true;
}

QPushButton* MainMenu::ButtonWithAccelerator(const QKeySequence& key) const
{
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->isVisible() && button->isEnabled()
            && QKeySequence::mnemonic(button->text()) == key)
            return button;
    return nullptr;
}

// True when the screen is now lower than the class the layout was chosen for: 600 against a class
// height of 768, for example.
bool MainMenu::ScreenShrunk() const { return m_screenHeight() < m_state.screenClass.height; }

void MainMenu::WarnScreenShrunk(std::string_view text)
{
    QMessageBox box(QMessageBox::Warning, ToQString(ScreenWarningCaption), ToQString(text),
        QMessageBox::Ok, this);
    // exec waits until the box is dismissed, so the caller's remaining steps run only after that.
    box.exec();
}

void MainMenu::FormShow()
{
    m_bannerMoves = 0;
    // On showing, the warning appears in English only, whereas StartOperation gives its warning in
    // any language.
    if (ScreenShrunk() && m_state.language == Language::English)
        WarnScreenShrunk(ScreenWarningOnShow);
    SetCheckMarks();
    ApplyLanguage();
    HideLanguagePanel();
}

void MainMenu::SetCheckMarks()
{
    // Only the value 1 counts as on. Each pair is set from opposite tests, so exactly one of its
    // two items is asked to be checked.
    m_soundeffecton1->setChecked(m_state.soundEffectsOn == 1);
    m_soundeffectsoff1->setChecked(m_state.soundEffectsOn != 1);
    m_musicon1->setChecked(m_state.musicOn == 1);
    m_musicoff1->setChecked(m_state.musicOn != 1);
    m_simple1->setChecked(m_state.colourScheme == ColourScheme::Simple);
    m_sophisticated1->setChecked(m_state.colourScheme != ColourScheme::Simple);
}

void MainMenu::ApplyLanguage()
{
    const Language language = m_state.language;
    if (const auto title = Localised(MainMenuText::Title, language))
        setWindowTitle(*title);
    const std::array<MainMenuText, 6> menus { MainMenuText::Game1, MainMenuText::Sound1,
        MainMenuText::Color1, MainMenuText::Language1, MainMenuText::HighScores1,
        MainMenuText::Info1 };
    for (size_t i = 0; i < menus.size(); ++i)
        if (const auto caption = MenuBarCaption(menus[i], language, m_state.screenClass))
            m_menus[i]->setTitle(ToQString(*caption));
    if (const auto caption = MenuBarCaption(MainMenuText::Exit1, language, m_state.screenClass))
        m_exit1->setText(ToQString(*caption));

    auto item = [&](QAction* action, MainMenuText text) {
        if (const auto caption = Localised(text, language))
            action->setText(*caption);
    };
    for (int i = 0; i < 4; ++i) {
        // The texts are reached by counting on from the first, so the enumerators must stay
        // consecutive and in the order of the items. With i = 2 this is the second one after
        // Adding1. The info items and the hints below depend on the same rule.
        item(m_gameItems[size_t(i)], MainMenuText(int(MainMenuText::Adding1) + i));
        item(m_highScoreItems[size_t(i)], MainMenuText(int(MainMenuText::Adding2) + i));
    }
    item(m_soundeffecton1, MainMenuText::Soundeffecton1);
    item(m_soundeffectsoff1, MainMenuText::Soundeffectsoff1);
    item(m_musicon1, MainMenuText::Musicon1);
    item(m_musicoff1, MainMenuText::Musicoff1);
    item(m_simple1, MainMenuText::Simple1);
    item(m_sophisticated1, MainMenuText::Sophisticated1);
    for (int i = 0; i < 5; ++i)
        item(m_infoItems[size_t(i)], MainMenuText(int(MainMenuText::About1) + i));

    SetButtonText(m_bitBtn5, MainMenuText::BitBtn5);
    // These captions follow the state as well as the language, so this also brings the two
    // switches up to date whenever the window is shown.
    SetSoundCaption(
        m_state.soundEffectsOn == 1 ? MainMenuText::BitBtn6On : MainMenuText::BitBtn6Off);
    SetMusicCaption(m_state.musicOn == 1 ? MainMenuText::BitBtn17On : MainMenuText::BitBtn17Off);
    SetButtonText(m_bitBtn7, MainMenuText::BitBtn7);
    SetButtonText(m_bitBtn9, MainMenuText::BitBtn9);
    SetButtonText(m_bitBtn8, MainMenuText::BitBtn8);

    auto hint = [&](QWidget* control, MainMenuText text) {
        if (const auto h = Localised(text, language))
            control->setToolTip(*h);
    };
    for (int i = 0; i < 4; ++i) {
        hint(m_operationButtons[size_t(i)], MainMenuText(int(MainMenuText::BitBtn1Hint) + i));
        hint(m_languageButtons[size_t(i)], MainMenuText(int(MainMenuText::BitBtn10Hint) + i));
    }
    hint(m_bitBtn17, MainMenuText::BitBtn17Hint);
    // The hint is set even while it is switched off; eventFilter decides whether it appears.
    hint(m_panel2, MainMenuText::Panel2Hint);
}

void MainMenu::SetButtonText(QPushButton* button, MainMenuText text)
{
    if (const auto caption = Localised(text, m_state.language))
        button->setText(*caption);
}

void MainMenu::HideLanguagePanel() { m_panel1->hide(); }

void MainMenu::FormClick() { HideLanguagePanel(); }

void MainMenu::FormKeyPress()
{
    // Without this test any typed character would pull the focus to the language button even with
    // the panel closed.
    if (!m_panel1->isVisible())
        return;
    HideLanguagePanel();
    // Hiding the panel takes the focused language button with it, so the focus goes back to the
    // button that opened the panel.
    m_bitBtn7->setFocus(Qt::OtherFocusReason);
}

void MainMenu::PaintPicturesAhead()
{
    for (widgets::PictureView* view : { m_image5, m_image4, m_image6, m_commandBackground })
        if (view->isVisibleTo(this))
            view->PaintAhead();
}

void MainMenu::ResetBannerHint()
{
    // Both must be reset together. FormShow clears only the count, so a hint already switched off
    // stays off until this runs.
    m_bannerMoves = 0;
    m_bannerHintOn = true;
}

void MainMenu::Panel2MouseMove()
{
    ++m_bannerMoves;
    // The move that brings the count to BannerHintMoves switches the hint off; later moves change
    // nothing more.
    if (m_bannerMoves >= BannerHintMoves)
        m_bannerHintOn = false;
}

void MainMenu::StartOperation(Operation operation)
{
    if (ScreenShrunk())
        WarnScreenShrunk(ScreenWarningOnStart);
    // The operation is stored before the chooser is prepared or shown, so that code reading the
    // shared state finds the new choice.
    m_state.operation = operation;
    if (m_chooser)
        m_chooser->ApplyChooserTexts();
    HideLanguagePanel();
    if (m_chooser) {
        m_chooser->LayoutChooser();
        const Rgb colour = WindowShadesFor(operation, m_state.colourScheme).mid;
        // Adding alone passes its colour a second time; the other operations pass an empty
        // optional.
        m_chooser->SetChooserColours(
            colour, operation == Operation::Adding ? std::optional<Rgb>(colour) : std::nullopt);
        m_chooser->SetExample(operation);
    }
    m_navigator.ShowLevelChooser();
    // The frame is drawn after the chooser has been shown, and only in full screen mode.
    if (m_chooser && m_state.screenMode == ScreenMode::Full) {
        const FrameRect r = ChooserFrameRect(m_state.screenClass);
        m_chooser->PaintChooserFrame(r.left, r.top, r.right, r.bottom);
    }
}

void MainMenu::BitBtn5Click()
{
    HideLanguagePanel();
    m_navigator.ShowInformation(0); // the window shows the page its own show selects
}

void MainMenu::ShowInfoPage(int page, bool hideLanguagePanel)
{
    if (hideLanguagePanel)
        HideLanguagePanel();
    m_navigator.ShowInformation(page);
}

void MainMenu::BitBtn7Click()
{
    m_panel1->show();
    m_panel1->raise();
    // The language values count from 1 and the buttons from 0, so value 3 focuses the third
    // button. A value outside 1 to 4 opens the panel without moving the focus.
    const int i = int(m_state.language) - 1;
    if (i >= 0 && i < 4)
        m_languageButtons[size_t(i)]->setFocus(Qt::OtherFocusReason);
}

void MainMenu::ChooseLanguage(Language language)
{
    // ApplyLanguage reads the language from the state, so it must be stored first. The panel stays
    // open, which lets the user try another language.
    m_state.language = language;
    ApplyLanguage();
}

void MainMenu::BitBtn9Click()
{
    HideLanguagePanel();
    m_state.operation = Operation::Adding;
    // 0 asks for the general view and 1, in ShowSingleTable, for one operation's table. The flag
    // stays in the shared state, so each route sets it before navigating.
    m_state.highScoreSingleTable = 0;
    m_navigator.ShowHighScores();
}

void MainMenu::ShowSingleTable(Operation operation)
{
    HideLanguagePanel();
    m_state.operation = operation;
    m_state.highScoreSingleTable = 1;
    // This overwrites the level and score held in the shared state, so the table opens at level 1
    // with no score carried over.
    m_state.level = 1;
    m_state.levelScore = 0;
    m_navigator.ShowHighScores();
}

// Going through close runs closeEvent, so Exit and the window manager's close end in the same
// hook.
void MainMenu::BitBtn8Click() { close(); }

} // namespace sumstack::ui
