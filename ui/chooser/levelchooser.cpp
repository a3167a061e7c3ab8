// The level chooser's behaviour: showing, reading the box, accepting and cancelling.

#include "ui/chooser/levelchooser.h"

#include "ui/chooser/choosertexts.h"
#include "ui/chooser/levelparser.h"
#include "widgets/buttonkeys.h"
#include "widgets/desktoparea.h"
#include "widgets/keyboardmap.h"
#include "widgets/panel.h"
#include "widgets/picture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace sumstack::ui {

namespace {

    // An empty result means the table holds no text for this language; the callers then leave the
    // caption or hint as it was.
    std::optional<QString> Localised(ChooserText text, Language language)
    {
        const std::optional<std::string_view> literal = TextFor(ChooserTextOf(text), language);
        if (!literal)
            return std::nullopt;
        // The length is passed along because a string_view need not end in a null character.
        return QString::fromUtf8(literal->data(), qsizetype(literal->size()));
    }

    QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

    // Qt::CustomizeWindowHint switches off the default title bar set, so just the hints named here
    // count: there is a close button, but none to minimise or maximise.
    constexpr Qt::WindowFlags PartialFlags = Qt::Window | Qt::CustomizeWindowHint
        | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    constexpr Qt::WindowFlags FullFlags = Qt::Window | Qt::FramelessWindowHint;

} // namespace

LevelChooser::LevelChooser(
    AppState& state, widgets::Navigator& navigator, MenuSounds& sounds, QWidget* parent)
    : QWidget(parent, PartialFlags)
    , m_state(state)
    , m_navigator(navigator)
    , m_sounds(sounds)
{
    setObjectName(QStringLiteral("KiesNivAdd"));
    setCursor(Qt::IBeamCursor);
    setAutoFillBackground(true);
    resize(ChooserDesignSize.width, ChooserDesignSize.height);
    BuildControls();
    // Comes after BuildControls, since SetWindowColour also colours m_panel2, which is null until
    // the controls exist.
    SetWindowColour(QColor(0, 0, 0x80));
    FormCreate();
}

LevelChooser::~LevelChooser() = default;

void LevelChooser::FormCreate() { m_navigator.BringSplashToFront(); }

void LevelChooser::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. That must not start the entry afresh, so FormShow runs for the program's own
    // show() alone.
    if (!event->spontaneous())
        FormShow();
}

void LevelChooser::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Likewise, minimising neither drops the typed text nor brings the main menu back.
    if (!event->spontaneous())
        FormHide();
}

void LevelChooser::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Activation also changes when the window gains the focus, and may change once it is hidden;
    // losing it while still shown is what counts as switching away.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        FormDeactivate();
}

void LevelChooser::keyPressEvent(QKeyEvent* event)
{
    // Enter on a focused Cancel or "How to play?" presses that button, not Ok.
    if (widgets::PressFocusedButton(*this, *event))
        return;
    switch (event->key()) {
    case Qt::Key_Escape:
        BitBtn2Click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        BitBtn1Click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool LevelChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit1 && event->type() == QEvent::KeyPress) {
        // A key that types no digit but carries one (on a French keyboard the key labelled
        // 1 types "&" without Shift) types its digit.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString digit = widgets::DigitByPlace(*key);
        if (!digit.isEmpty()) {
            // Qt::Key_0 plus the digit gives the matching key code: "&" on the key labelled 1
            // becomes Qt::Key_0 + 1, which is Qt::Key_1. The copy passes through this filter too,
            // so DigitByPlace has to return nothing for a key that already types its digit, or the
            // sending would not end.
            QKeyEvent typed(QEvent::KeyPress, Qt::Key_0 + digit.at(0).digitValue(),
                key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                key->nativeModifiers(), digit, key->isAutoRepeat(), key->count());
            QCoreApplication::sendEvent(m_edit1, &typed);
            // Swallows the original key press, which would otherwise add its own character to the
            // box.
            return true;
        }
    }
    // The press has already changed the text by the time the key is released, so Edit1KeyUp reads
    // the new contents.
    if (watched == m_edit1 && event->type() == QEvent::KeyRelease)
        Edit1KeyUp();
    if (watched == m_shape1 && event->type() == QEvent::MouseMove)
        Shape1MouseMove();
    return QWidget::eventFilter(watched, event);
}

void LevelChooser::FormShow()
{
    m_edit1->setFocus(Qt::OtherFocusReason);
    // Back to 1, so that hiding counts as a cancel again. Left at 2 by the previous game, FormHide
    // would return early and the main menu would not come back.
    m_chooserState = 1;
    m_panel1->hide();
    m_warningHeld = false;
    m_panel2->hide();
    if (const auto title = Localised(ChooserText::Title, m_state.language))
        setWindowTitle(*title);
}

// Cancel, the close button and switching away all reach this through hideEvent, so the main menu
// is brought back in one place.
void LevelChooser::FormHide()
{
    if (m_chooserState == 2)
        return; // the play window has taken over
    m_navigator.BringMainMenuToFront();
    m_state.level = 0;
    m_edit1->clear();
}

void LevelChooser::FormDeactivate()
{
    // hide() runs FormHide before it returns. After Accept the state is 2, so both leave the
    // accepted level alone when the play window takes the focus.
    hide();
    if (m_chooserState != 2) {
        m_state.level = 0;
        m_edit1->clear();
    }
}

void LevelChooser::Edit1KeyUp()
{
    // A refused entry leaves the warning up until the player changes the text: the
    // release of the Enter that refused it, or of a key that edits nothing, keeps it.
    if (m_warningHeld)
        return;
    // Typing 25 shows how this works: after "2" the warning is hidden, after "25" it appears, and
    // deleting the 5 hides it again.
    m_panel1->setVisible(WarningShownAfterKey(m_edit1->text().toStdString()));
}

void LevelChooser::BitBtn1Click()
{
    const std::string text = m_edit1->text().toStdString();
    const std::optional<int> level = ParseLevel(text);
    m_panel1->setVisible(!level);
    if (level) {
        Accept(*level);
        return;
    }
    m_edit1->clear();
    m_edit1->setFocus(Qt::OtherFocusReason);
    // The box is now empty, and for an empty box Edit1KeyUp would hide the warning as soon as
    // Enter is released. This flag stops it.
    m_warningHeld = true;
    if (m_state.soundEffectsOn == 1)
        m_sounds.SystemBeep();
}

// Typed levels and clicked bands meet here. The level is not checked again: BitBtn1Click passes
// what ParseLevel let through, 1 to 20, and a band must keep to that range too.
void LevelChooser::Accept(int level)
{
    // Level and state are set before the play window shows. Showing it can deactivate this window,
    // and hide() runs FormHide; with the state still 1, either would put the level back to 0.
    m_state.level = int16_t(level);
    m_chooserState = 2;
    m_edit1->clear();
    m_navigator.ShowPlayWindow();
    hide();
}

void LevelChooser::BitBtn2Click()
{
    m_state.level = 0;
    m_edit1->clear();
    // The state is still 1 here, so the FormHide that follows brings the main menu to the front.
    hide();
}

void LevelChooser::BitBtn4Click()
{
    m_panel2->setVisible(!m_panel2->isVisible());
    // The click may have moved the focus to the button; handing it back lets the player go on
    // typing.
    m_edit1->setFocus(Qt::OtherFocusReason);
}

void LevelChooser::SetEditColour(const QColor& colour)
{
    QPalette colours = m_edit1->palette();
    colours.setColor(QPalette::Text, colour);
    m_edit1->setPalette(colours);
}

// Hovering is a preview: the level appears in blue in the box, while m_state.level stays unchanged
// until the band is clicked or Ok reads the box as if it had been typed.
void LevelChooser::BandMouseMove(int level)
{
    SetEditColour(QColor(0, 0, 255));
    m_edit1->setText(QString::number(level));
}

// Takes back the preview of BandMouseMove. A level typed by hand is wiped as well, since the box
// does not tell the two apart.
void LevelChooser::Shape1MouseMove()
{
    m_edit1->setEnabled(true);
    SetEditColour(Qt::black);
    m_edit1->clear();
    m_edit1->setFocus(Qt::OtherFocusReason);
}

void LevelChooser::BandClick(int level) { Accept(level); }

void LevelChooser::ApplyChooserTexts()
{
    const Language language = m_state.language;
    // QLabel and QPushButton have no common base with setText, hence the generic parameter.
    // m_panel1 takes its text through SetCaption and is handled apart.
    auto text = [&](auto* control, ChooserText row) {
        if (const auto t = Localised(row, language))
            control->setText(*t);
    };
    text(m_label1, ChooserText::Label1);
    if (const auto t = Localised(ChooserText::Panel1, language))
        m_panel1->SetCaption(*t);
    text(m_bitBtn4, ChooserText::BitBtn4);
    text(m_bitBtn1, ChooserText::BitBtn1);
    text(m_bitBtn2, ChooserText::BitBtn2);
    text(m_label2, ChooserText::Label2);
    if (const auto t = Localised(ChooserText::Label2Hint, language))
        m_label2->setToolTip(*t);
    // This name and the heading below depend on the operation as well as the language, so the
    // texts must be applied again when either changes.
    text(m_panel3, OperationName(m_state.operation));
    if (const auto t = Localised(ChooserText::Edit1Hint, language))
        m_edit1->setToolTip(*t);
    text(m_label4, HowToPlayHeading(m_state.operation));
    text(m_label5, ChooserText::Label5);
    text(m_label3, ChooserText::Label3);
    text(m_label6, ChooserText::Label6);
    text(m_label7, ChooserText::Label7);
}

void LevelChooser::LayoutChooser()
{
    m_edit1->setFocus(Qt::OtherFocusReason);
    const bool mainMaximised = m_mainMenu && m_mainMenu->isMaximized();
    Frame mainFrame;
    // m_mainMenu is a QPointer: it is null before SetMainMenu and again once the menu is
    // destroyed, and the default frame is then used.
    if (m_mainMenu) {
        const QRect f = m_mainMenu->frameGeometry();
        mainFrame = { f.left(), f.top(), f.width(), f.height() };
    }
    const ChooserWindow window
        = ChooserWindowFor(m_state.screenClass, m_state.screenMode, mainMaximised, mainFrame);
    // setWindowFlags leaves the window hidden, and showing it again is up to the caller.
    if (windowFlags() != (window.full ? FullFlags : PartialFlags))
        setWindowFlags(window.full ? FullFlags : PartialFlags);
    if (window.full) {
        // Cleared first, because the move and resize below reach Refit through moveEvent and
        // resizeEvent while the fitter would still hold the last partial-screen place.
        m_frameFit.Clear();
        if (window.frame) {
            move(window.frame->left, window.frame->top);
            resize(window.frame->width, window.frame->height);
        } else {
            resize(widgets::WorkAreaOf(*this).size());
        }
        setWindowState((windowState() & ~widgets::CoveringStates) | widgets::FullScreenState());
    } else {
        setWindowState(windowState() & ~widgets::CoveringStates);
        // The frame is read without a test, so ChooserWindowFor must supply one for each
        // partial-screen window.
        m_frameFit.Place(QRect(
            window.frame->left, window.frame->top, window.frame->width, window.frame->height));
    }
    const LayoutCase layoutCase = LayoutCaseFor(m_state.screenClass, m_state.screenMode);
    for (int i = 0; i < ChooserControlCount; ++i) {
        const ChooserPlace place = ChooserPlaceOf(ChooserControl(i), layoutCase);
        // The array is indexed by ChooserControl value and has no null test: BuildControls must
        // have filled all its entries.
        m_controls[size_t(i)]->move(place.left, place.top);
    }
    m_bitBtn5->setVisible(ChooserPlaceOf(ChooserControl::BitBtn5, layoutCase).visible);
    // The prompt and the operation's name keep their sizes; their texts are fitted to them
    // when painted. On the smallest partial screen the name's place reaches over the
    // how-to-play panel and its heading: there the name is centred in the part of its
    // place right of the panel.
    m_label1->resize(
        ChooserSizeOf(ChooserControl::Label1).width, ChooserSizeOf(ChooserControl::Label1).height);
    const ChooserPlace name = ChooserPlaceOf(ChooserControl::Panel3, layoutCase);
    const ChooserSize nameSize = ChooserSizeOf(ChooserControl::Panel3);
    int nameLeft = name.left;
    if (layoutCase == LayoutCase::Small480Partial) {
        const ChooserPlace panel = ChooserPlaceOf(ChooserControl::Panel2, layoutCase);
        nameLeft = std::max(nameLeft, panel.left + ChooserSizeOf(ChooserControl::Panel2).width + 2);
    }
    // The right edge stays put while the left one moves. With a place from 100 to 400 and a panel
    // that pushes nameLeft to 180, the width becomes 100 + 300 - 180 = 220.
    m_panel3->setGeometry(
        nameLeft, name.top, name.left + nameSize.width - nameLeft, nameSize.height);
}

void LevelChooser::SetWindowColour(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
    // The how-to-play panel follows the window colour until it has been given one of its own.
    m_panel2->SetColour(m_howToPlayColour.value_or(colour));
}

void LevelChooser::SetChooserColours(Rgb window, std::optional<Rgb> howToPlay)
{
    // Stored before SetWindowColour, which reads it. Without a new value the panel keeps the
    // colour it was given earlier.
    if (howToPlay)
        m_howToPlayColour = ToQColor(*howToPlay);
    SetWindowColour(ToQColor(window));
}

void LevelChooser::SetExample(Operation operation)
{
    // Operations count from 1 and the array from 0, so operation 3 shows m_examples[2] and hides
    // the other three.
    for (size_t i = 0; i < m_examples.size(); ++i)
        m_examples[i]->setVisible(int(i) + 1 == int(operation));
    const std::string_view equation = ExampleEquation(operation);
    m_label8->setText(QString::fromUtf8(equation.data(), qsizetype(equation.size())));
    m_image20->setVisible(operation == Operation::Subtracting || operation == Operation::Dividing);
    m_image21->setVisible(operation == Operation::Multiplying);
    m_label4->show();
    m_label5->show();
    m_label8->show();
}

// Nothing is drawn yet: the corners and colours are kept for paintEvent, and update() asks for a
// repaint. The colours are those of this moment, so a new operation or colour scheme needs another
// call.
void LevelChooser::PaintChooserFrame(int left, int top, int right, int bottom)
{
    const FrameColours colours = ChooserFrameColours(m_state.operation, m_state.colourScheme);
    m_frame = PaintedFrame { left, top, right, bottom, colours.light, colours.dark };
    update();
}

void LevelChooser::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_frame || m_state.screenMode != ScreenMode::Full)
        return;
    // The frame stays painted: the window draws it again whenever it is repainted.
    QPainter painter(this);
    auto polygon = [&](const std::vector<Point>& points, Rgb colour) {
        QPolygon shape;
        for (const Point& p : points)
            shape << QPoint(p.x, p.y);
        // The pen takes the fill's colour because the brush alone leaves the polygon's right and
        // bottom edge pixels unpainted.
        painter.setPen(ToQColor(colour));
        painter.setBrush(ToQColor(colour));
        painter.drawPolygon(shape);
    };
    const PaintedFrame& f = *m_frame;
    polygon(LightFramePolygon(f.left, f.top, f.right, f.bottom), f.light);
    // Drawn second, so the dark part wins wherever the two polygons meet.
    polygon(DarkFramePolygon(f.left, f.top, f.right, f.bottom), f.dark);
}

void LevelChooser::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    m_frameFit.Refit();
}

void LevelChooser::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_frameFit.Refit();
}

} // namespace sumstack::ui
