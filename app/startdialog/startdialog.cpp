/*
 * Runs the start-up dialog: it builds fixed-position controls once, fills in their texts on
 * showing, and turns clicks, keys and activation changes into changes of the shared AppState and
 * calls on the host. The ways of leaving meet in CloseDialog, which acts once and then has the
 * host lay out the scores and play windows. Switching the screen mode can hide, show and
 * deactivate the dialog by itself, so m_switching and m_wasActive keep those events from resetting
 * the texts or closing it. The mode and language are read from AppState at each use, so they must
 * be set before Place and the first showing.
 */
#include "app/startdialog/startdialog.h"

#include "app/startdialog/dialogpictures.h"
#include "app/startdialog/startdialoglayout.h"
#include "app/startdialog/startdialogtexts.h"
#include "widgets/desktoparea.h"
#include "widgets/fonts.h"
#include "widgets/globe.h"
#include "widgets/picture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace sumstack::app {

namespace {

    QString FromUtf8(std::string_view text)
    {
        // The view carries its own length, so the text need not end in a null character.
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    // Calls set at once with the text for the language, or not at all when there is none. Setters
    // for labels also call adjustSize, because no layout here resizes a label to its new text.
    template <typename Setter> void Apply(const LocalisedText& text, Language language, Setter set)
    {
        if (const auto literal = TextFor(text, language))
            set(FromUtf8(*literal));
    }

    // The label starts without text, so the caller has to size it after setting one. The parent
    // owns it.
    QLabel* MakeLabel(
        QWidget* parent, const char* name, QPoint at, const QFont& font, const QColor& colour)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
        label->move(at);
        return label;
    }

    QFrame* MakeBevel(QWidget* parent, const char* name, QRect place, QFrame::Shape shape)
    {
        auto* bevel = new QFrame(parent);
        bevel->setObjectName(QString::fromLatin1(name));
        bevel->setFrameShape(shape);
        bevel->setFrameShadow(QFrame::Sunken);
        bevel->setGeometry(place);
        return bevel;
    }

} // namespace

StartDialog::StartDialog(AppState& state, StartDialogHost& host, QWidget* parent)
    : QWidget(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , m_state(state)
    , m_host(host)
    , m_soundOffIcon(LoudspeakerIcon(true))
    , m_soundOnIcon(LoudspeakerIcon(false))
    , m_enlargeIcon(ScreenIcon(true))
    , m_reduceIcon(ScreenIcon(false))
    , m_doorIcon(DoorIcon())
{
    setObjectName(QStringLiteral("Form3"));
    // Qt leaves this window out when it decides whether the last window has closed and the program
    // should quit.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString::fromLatin1(StartDialogTitle));
    setFixedSize(DialogClientWidth, DialogClientHeight);
    setCursor(Qt::IBeamCursor);
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(silver);
    // Must come before the loop below: findChildren returns only the children that exist by then,
    // and a button made later would handle its keys before the dialog saw them.
    BuildControls();
    // Key preview: the dialog sees every typed key before its buttons do.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // The dialog filters its own events too, for keys that arrive while no button has the focus.
    installEventFilter(this);
}

void StartDialog::BuildControls()
{
    m_label1 = MakeLabel(this, "Label1", { 128, 16 }, widgets::PixelFont("MS Sans Serif", 21, true),
        QColor(0x00, 0x00, 0x80));
    m_label1->setText(QStringLiteral("Playing with falling numbers"));
    m_label1->adjustSize();
    MakeBevel(this, "Bevel2", { 16, 48, 465, 2 }, QFrame::HLine);
    m_image2 = new widgets::PictureView(this, QStringLiteral("Image2"), widgets::PaintGlobe);
    m_image2->setGeometry(16, 64, 153, 201);
    m_image2->KeepImage();
    // Takes exactly the picture's rectangle; being created later, it lies above the picture and
    // its frame stays visible.
    MakeBevel(this, "Bevel1", { 16, 64, 153, 201 }, QFrame::Box);
    MakeBevel(this, "Bevel3", { 16, 280, 465, 2 }, QFrame::HLine);

    const QFont buttonFont = widgets::NarrowFont(15);
    auto makeButton = [&](const char* name, QRect place, const QIcon& icon) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(place);
        button->setFont(buttonFont);
        button->setIcon(icon);
        button->setCursor(Qt::ArrowCursor);
        return button;
    };
    m_bitBtn2 = makeButton("BitBtn2", { 360, 296, 113, 29 }, m_doorIcon);
    m_bitBtn1 = makeButton("BitBtn1", { 32, 296, 145, 29 }, m_soundOffIcon);
    m_bitBtn3 = makeButton("BitBtn3", { 192, 296, 153, 29 }, m_enlargeIcon);
    // The tab order starts at Proceed, although that button stands rightmost.
    setTabOrder(m_bitBtn2, m_bitBtn1);
    setTabOrder(m_bitBtn1, m_bitBtn3);
    connect(m_bitBtn1, &QPushButton::clicked, this, &StartDialog::BitBtn1Click);
    connect(m_bitBtn2, &QPushButton::clicked, this, &StartDialog::BitBtn2Click);
    connect(m_bitBtn3, &QPushButton::clicked, this, &StartDialog::BitBtn3Click);

    const QColor maroon(0x80, 0x00, 0x00);
    m_label111
        = MakeLabel(this, "Label111", { 24, 336 }, widgets::PixelFont("MS Sans Serif", 15), maroon);
    // Hidden explicitly, since showing the dialog would otherwise show its children as well.
    // ShowNotice and BitBtn1Click bring out Label111, the screen switches Label6.
    m_label111->hide();
    m_label6
        = MakeLabel(this, "Label6", { 32, 352 }, widgets::PixelFont("MS Sans Serif", 12), maroon);
    m_label6->hide();
}

// Works on the icons the buttons hold at the time of the call; one swapped in later is drawn when
// it is first needed.
void StartDialog::PaintPicturesAhead()
{
    m_image2->PaintAhead();
    const qreal ratio = devicePixelRatioF();
    for (const QPushButton* button : { m_bitBtn2, m_bitBtn1, m_bitBtn3 })
        widgets::PaintIconAhead(button->icon(), button->iconSize(), ratio, button->isEnabled());
}

void StartDialog::Place()
{
    const DialogPlace place = StartDialogPlace(m_state.screenClass, m_state.screenMode);
    move(place.left, place.top);
    // The table gives an outer height, while setFixedSize takes the client area: 394 becomes 394 -
    // 25 = 369. Without a height the designed 386 is used.
    const int height = place.height ? *place.height - DialogDesignFrameHeight : DialogClientHeight;
    setFixedSize(DialogClientWidth, height);
}

// Without a caption the label is shown with the text it already has. FormShow leaves Label111
// alone, so the notice may be set before or after showing.
void StartDialog::ShowNotice(Caption notice)
{
    if (notice) {
        m_label111->setText(FromUtf8(*notice));
        m_label111->adjustSize();
    }
    m_label111->show();
}

void StartDialog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising, and
    // must not reset the texts.
    if (!event->spontaneous())
        FormShow();
}

void StartDialog::FormShow()
{
    // Without this return, the reappearance in ShowInFront would label the first button "Switch
    // off sound" even after the user had switched it off, and would move the focus to Proceed.
    if (m_switching)
        return; // shown again in front during a switch: the texts stay as the switch set them
    m_host.HideSplash();
    using T = StartDialogTexts;
    const Language language = m_state.language;
    Apply(T::Label1, language, [this](const QString& s) {
        m_label1->setText(s);
        m_label1->adjustSize();
    });
    Apply(T::SoundOffCaption, language, [this](const QString& s) { m_bitBtn1->setText(s); });
    Apply(T::SoundOffHint, language, [this](const QString& s) { m_bitBtn1->setToolTip(s); });
    Apply(T::ProceedCaption, language, [this](const QString& s) { m_bitBtn2->setText(s); });
    Apply(T::ProceedHint, language, [this](const QString& s) { m_bitBtn2->setToolTip(s); });
    // The third button offers the mode that is not in force: reduce while full, enlarge otherwise.
    const bool full = m_state.screenMode == ScreenMode::Full;
    Apply(full ? T::ReduceCaption : T::EnlargeCaption, language,
        [this](const QString& s) { m_bitBtn3->setText(s); });
    Apply(full ? T::ReduceHint : T::EnlargeHint, language,
        [this](const QString& s) { m_bitBtn3->setToolTip(s); });
    m_bitBtn3->setIcon(full ? m_reduceIcon : m_enlargeIcon);
    m_bitBtn2->setFocus();
}

bool StartDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Alt with a letter presses a button by its accelerator; it types nothing. Tab and
        // Shift+Tab move the focus between the buttons, as in every dialog.
        const bool navigation = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Space and Enter carry text, so they close the dialog instead of pressing the focused
        // button; returning true keeps them from it. Arrow and function keys carry none and pass
        // through.
        if (!key->text().isEmpty() && !navigation && !(key->modifiers() & Qt::AltModifier)) {
            FormKeyPress(key->text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void StartDialog::FormKeyPress(const QString&) { CloseDialog(); }

void StartDialog::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Losing activation closes the dialog only after it has once been active, so a change reported
    // before the first activation does no harm.
    if (isActiveWindow())
        m_wasActive = true;
    else if (m_wasActive && !m_switching)
        FormDeactivate();
}

// Ignoring the event stops Qt from closing the window itself; CloseDialog hides it instead.
void StartDialog::closeEvent(QCloseEvent* event)
{
    // The system menu's close is one more way to leave the dialog.
    event->ignore();
    CloseDialog();
}

void StartDialog::FormDeactivate() { CloseDialog(); }

void StartDialog::CloseDialog()
{
    if (m_closed)
        return;
    // Set before hide(), because hiding takes the active state away and can lead through
    // changeEvent and FormDeactivate back here; the second call then returns at once and the
    // windows are laid out a single time.
    m_closed = true;
    hide();
    m_host.LayOutScoresWindow();
    m_host.LayOutPlayWindow();
}

void StartDialog::BitBtn2Click() { CloseDialog(); }

void StartDialog::BitBtn1Click()
{
    using T = StartDialogTexts;
    const Language language = m_state.language;
    // Only the value 1 counts as on; any other value takes the branch that switches sound on.
    if (m_state.soundEffectsOn == 1) {
        m_state.soundEffectsOn = 0;
        m_host.MainMenuSoundOff(TextFor(T::MenuSoundIsOff, language));
        Apply(T::SoundOnCaption, language, [this](const QString& s) { m_bitBtn1->setText(s); });
        // The old hint spoke of switching off, and this state has no hint text of its own, so the
        // tooltip is emptied.
        m_bitBtn1->setToolTip(QString());
        m_bitBtn1->setIcon(m_soundOnIcon);
        Apply(T::SoundOffNotice, language, [this](const QString& s) {
            m_label111->setText(s);
            m_label111->adjustSize();
        });
        m_label111->show();
    } else {
        m_state.soundEffectsOn = 1;
        m_host.MainMenuSoundOn(
            TextFor(T::MenuSoundIsOn, language), TextFor(T::MenuMusicIsOff, language));
        Apply(
            T::SoundOffCaptionAgain, language, [this](const QString& s) { m_bitBtn1->setText(s); });
        Apply(
            T::SoundOffHintAgain, language, [this](const QString& s) { m_bitBtn1->setToolTip(s); });
        m_bitBtn1->setIcon(m_soundOffIcon);
        // ShowNotice uses the same label, so this also removes a start-up notice still standing
        // there.
        m_label111->hide();
    }
    // Tests the value after the change: the beep sounds only when sound has just come on.
    if (m_state.soundEffectsOn == 1)
        m_host.DefaultBeep();
}

void StartDialog::BitBtn3Click()
{
    // Hiding and showing the main menu may take the active state away for a moment; the
    // dialog counts a deactivation again only once it has been active after the switch.
    m_switching = true;
    m_wasActive = false;
    if (m_state.screenMode != ScreenMode::Full)
        SwitchToFull();
    else
        SwitchToPartial();
    // From here on the cleared m_wasActive alone guards against a deactivation that is reported
    // late.
    m_switching = false;
}

void StartDialog::SwitchToFull()
{
    using T = StartDialogTexts;
    // Stored before the host is called, so the state already holds the new mode while the main
    // menu is laid out.
    m_state.screenMode = ScreenMode::Full;
    m_host.LayOutMainMenu();
    ShowInFront();
    Apply(T::WholeScreenNotice, m_state.language, [this](const QString& s) {
        m_label6->setText(s);
        m_label6->adjustSize();
    });
    m_label6->show();
    Apply(T::ReduceCaptionAfterSwitch, m_state.language,
        [this](const QString& s) { m_bitBtn3->setText(s); });
    Apply(T::ReduceHint, m_state.language, [this](const QString& s) { m_bitBtn3->setToolTip(s); });
    m_bitBtn3->setIcon(m_reduceIcon);
}

void StartDialog::SwitchToPartial()
{
    using T = StartDialogTexts;
    m_state.screenMode = ScreenMode::Partial;
    // The menu is resized while hidden, so the intermediate steps don't appear on the screen. The
    // dialog follows after ShowMainMenu, or the menu could end up covering it.
    m_host.HideMainMenu();
    m_host.LayOutMainMenu();
    m_host.PlaceMainMenuPartial();
    if (m_state.screenClass.height == 600)
        m_host.SetPlayWellPicture(PartialWellPictureWidth, PartialWellPictureHeight);
    m_host.ShowMainMenu();
    ShowInFront();
    Apply(T::PartScreenNotice, m_state.language, [this](const QString& s) {
        m_label6->setText(s);
        m_label6->adjustSize();
    });
    m_label6->show();
    Apply(T::EnlargeCaptionAfterSwitch, m_state.language,
        [this](const QString& s) { m_bitBtn3->setText(s); });
    Apply(T::EnlargeHint, m_state.language, [this](const QString& s) { m_bitBtn3->setToolTip(s); });
    m_bitBtn3->setIcon(m_enlargeIcon);
}

void StartDialog::ShowInFront()
{
    // Where the compositor stacks the windows (Wayland) a program can neither raise a
    // window nor make it active; a window that appears anew comes in front of its owner
    // and takes the keys.
    if (isVisible() && widgets::CompositorPlacesWindows())
        hide();
    // Does nothing if the dialog is still visible. After the hide above it sends a new show event,
    // which reaches FormShow while m_switching is set.
    show();
    raise();
    activateWindow();
}

} // namespace sumstack::app
