// The high-score window's controls, their places in the six layout cases and the
// window's frame.

#include "scores/window/highscorewindow.h"
#include "scores/window/scorepictures.h"
#include "scores/window/scorestexts.h"
#include "widgets/desktoparea.h"
#include "widgets/fonts.h"
#include "widgets/picture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace sumstack::scores {

namespace {
    // One of the window's pictures in the shared picture view: opaque, as each painter
    // covers its whole area.
    widgets::PictureView* Picture(QWidget* parent, const QString& name, SizedPainter painter)
    {
        auto* view = new widgets::PictureView(parent, name, BySize(std::move(painter)));
        // Qt then does not clear the area before painting, so a painter that left pixels out would
        // show stale content there.
        view->setAttribute(Qt::WA_OpaquePaintEvent);
        return view;
    }

    // CustomizeWindowHint switches off the default decorations, so only the hints listed here are
    // asked for; a minimise button is not among them.
    constexpr Qt::WindowFlags PartialFlags = Qt::Window | Qt::CustomizeWindowHint
        | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowCloseButtonHint;
    constexpr Qt::WindowFlags FullFlags = Qt::Window | Qt::FramelessWindowHint;

    const QColor Yellow(0xFF, 0xFF, 0x00);

    // The window's own font: 8 points, yellow, in the stand-in sans-serif family.
    QFont WindowFont(bool bold = false)
    {
        return widgets::PixelFont("MS Sans Serif", widgets::PixelSizeForPoints(8), bold);
    }

    // The condensed face, where long names and captions must fit narrow controls.
    QFont NarrowWindowFont(bool bold)
    {
        return widgets::NarrowFont(widgets::PixelSizeForPoints(8), bold);
    }

    QLabel* MakeLabel(QWidget* parent, const QString& name, const QFont& font)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(name);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Yellow);
        label->setPalette(palette);
        return label;
    }

    // The order matters: BuildControls takes two symbols for each entry and BuildButtons one
    // button, while ShowSymbolPair and HighlightButton find them again by position plus one.
    constexpr std::array<Operation, 4> Operations { Operation::Adding, Operation::Subtracting,
        Operation::Multiplying, Operation::Dividing };

    // Keep means two things here. For the left edge it leaves the control where it is, top
    // included; for width or height it returns to the design size, not the present one. A control
    // widened from 75 to 90 by one layout case is 75 again in a case that keeps the width.
    void Apply(QWidget* control, const ScoresPlace& place, Size designSize)
    {
        if (place.left != ScoresPlace::Keep)
            control->move(place.left, place.top);
        const int width = place.width != ScoresPlace::Keep ? place.width : designSize.width;
        const int height = place.height != ScoresPlace::Keep ? place.height : designSize.height;
        control->resize(width, height);
        // This is only the layout's view of visibility. FormShow afterwards decides anew for the
        // operation buttons and symbols.
        control->setVisible(place.shown);
    }
}

void HighScoreWindow::BuildControls()
{
    setObjectName(QStringLiteral("FormHS"));
    setWindowTitle(QString::fromUtf8(ScoresWindowCaption.data(), ScoresWindowCaption.size()));
    // Child widgets inherit this cursor unless they set their own, as the buttons do with the
    // arrow.
    setCursor(Qt::IBeamCursor);
    setFont(WindowFont());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(DarkRed));
    palette.setColor(QPalette::WindowText, Yellow);
    setPalette(palette);
    // The window is still hidden, so Qt holds the resize event back until the show. That matters
    // because resizeEvent uses m_image2, which is created only below.
    resize(ScoresDesignClient.width, ScoresDesignClient.height);

    // Pictures first, so that every label lies above them.
    m_image2 = Picture(this, QStringLiteral("Image2"), {});
    m_image6 = Picture(this, QStringLiteral("Image6"), PaintTitlePicture);
    m_image5 = Picture(this, QStringLiteral("Image5"), PaintNamePicture);
    // Captures the window rather than the colour scheme, so the update() in FormShow repaints the
    // board in the scheme chosen by then.
    m_image10 = Picture(this, QStringLiteral("Image10"),
        [this](QPainter& painter, QSize) { PaintScoreBoard(painter, m_state.colourScheme); });
    for (size_t i = 0; i < m_symbols.size(); ++i) {
        // Two symbols share an operation: i = 0 and 1 take the first entry, i = 6 and 7 the last,
        // named Image17 and Image18.
        const Operation operation = Operations[i / 2];
        m_symbols[i] = Picture(this, QStringLiteral("Image%1").arg(11 + i),
            [operation](
                QPainter& painter, QSize size) { PaintOperationSymbol(painter, size, operation); });
    }
    QFont titleFont = NarrowWindowFont(true);
    m_panel14 = MakeLabel(this, QStringLiteral("Panel14"), titleFont);
    m_panel14->setAlignment(Qt::AlignCenter);
    m_panel14->setAutoFillBackground(true);
    // Starts 8 pixels above the window's edge, so 33 of its 41 rows can be seen. PlaceControls
    // applies the layout case later.
    m_panel14->setGeometry(80, -8, 473, 41);

    BuildTable();
    // Has to be the last step, because it ends by installing the key filter on the children that
    // exist by then.
    BuildButtons();
}

void HighScoreWindow::BuildTable()
{
    const QFont font = WindowFont();
    for (int i = 0; i < 4; ++i) {
        // The heads alternate over the two columns: score, level, score, level for i = 0 to 3.
        const bool score = i % 2 == 0;
        const std::string_view text = score ? ScoreHead : LevelHead;
        m_heads[size_t(i)] = MakeLabel(this, QStringLiteral("Label%1").arg(i + 1), font);
        m_heads[size_t(i)]->setText(QString::fromUtf8(text.data(), text.size()));
        m_heads[size_t(i)]->adjustSize();
    }
    // Ranks are final here, while names, scores and levels get their text in ShowScoreTable. Rows
    // count from 1 and the arrays from 0, so row 12 is at index 11.
    for (int r = 1; r <= 12; ++r) {
        const size_t i = size_t(r - 1);
        m_ranks[i] = MakeLabel(this, QStringLiteral("Statictext%1").arg(r), font);
        m_ranks[i]->setText(QString::number(r));
        m_ranks[i]->adjustSize();
        m_names[i] = MakeLabel(this, QStringLiteral("Panel%1").arg(r), NarrowWindowFont(true));
        m_names[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_names[i]->setTextFormat(Qt::PlainText); // a name is drawn as stored, never as markup
        m_names[i]->resize(NamePanelSize.width, NamePanelSize.height);
        m_scores[i] = MakeLabel(this, QStringLiteral("s%1").arg(r), font);
        m_levels[i] = MakeLabel(this, QStringLiteral("n%1").arg(r), font);
    }

    // Stays hidden until ShowScoreTable finds a name pending and moves it over the row's panel.
    m_edit1 = new QLineEdit(this);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setFrame(false);
    m_edit1->setFont(NarrowWindowFont(true));
    m_edit1->resize(Edit1Size.width, Edit1Size.height);
    m_edit1->setTextMargins(0, 0, 0, 0);
    m_edit1->hide();
    // textEdited reports the player's changes but not setText, so Edit1Edited can put back a
    // filtered text without calling itself.
    connect(m_edit1, &QLineEdit::textEdited, this, &HighScoreWindow::Edit1Edited);
}

void HighScoreWindow::BuildButtons()
{
    // Each button is a child of the window, which deletes it. The narrow font set here is a
    // default that a caller may replace, as the X button does.
    auto make = [this](const char* name, Size size) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->resize(size.width, size.height);
        button->setCursor(Qt::ArrowCursor);
        button->setFont(NarrowWindowFont(false));
        return button;
    };
    m_bitBtn1 = make("BitBtn1", ScoresDesignSize(ScoresControl::BitBtn1));
    m_bitBtn1->setIcon(OkGlyph());
    m_bitBtn1->setIconSize(QSize(14, 14));
    m_bitBtn1->setText(QStringLiteral("Ok"));
    m_bitBtn4 = make("BitBtn4", ScoresDesignSize(ScoresControl::BitBtn4));
    m_bitBtn4->setText(QStringLiteral("X"));
    m_bitBtn4->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    m_bitBtn4->setFont(NarrowWindowFont(true));
    connect(m_bitBtn1, &QPushButton::clicked, this, &HighScoreWindow::BitBtn1Click);
    // X and Ok share one slot, so both ask the same question about an empty name. HandleKey clicks
    // this button for Escape and the Ok button for Enter.
    connect(m_bitBtn4, &QPushButton::clicked, this, &HighScoreWindow::BitBtn1Click);

    // BitBtn4 is missing from the row because it is the X button. The positions match Operations,
    // which gives each button its glyph and its table.
    constexpr std::array<const char*, 4> Names { "BitBtn2", "BitBtn3", "BitBtn5", "BitBtn6" };
    for (size_t i = 0; i < Names.size(); ++i) {
        // All four start at the design size of BitBtn2; PlaceControls later sizes each by its own
        // entry.
        m_operationButtons[i] = make(Names[i], ScoresDesignSize(ScoresControl::BitBtn2));
        m_operationButtons[i]->setIcon(OperationGlyph(Operations[i]));
        m_operationButtons[i]->setIconSize(QSize(14, 14));
        // Shown by FormShow only while browsing.
        m_operationButtons[i]->hide();
        const Operation operation = Operations[i];
        // The operation is captured by value, since the loop's variable is gone when a click
        // arrives.
        connect(m_operationButtons[i], &QPushButton::clicked, this,
            [this, operation] { SelectScoreTable(operation); });
    }
    // With the filter on the children, a key press goes to HandleKey before the focused control,
    // which is how Enter and Escape work inside the editor. A child created after this loop would
    // not be covered.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// Places everything but the background picture, which resizeEvent fits to the window, and the
// editor, which ShowScoreTable moves to the row being named.
void HighScoreWindow::PlaceControls(LayoutCase layoutCase)
{
    const auto place = [layoutCase](QWidget* control, ScoresControl which) {
        Apply(control, ScoresPlaceOf(which, layoutCase), ScoresDesignSize(which));
    };
    place(m_panel14, ScoresControl::Panel14);
    place(m_image6, ScoresControl::Image6);
    place(m_image10, ScoresControl::Image10);
    place(m_image5, ScoresControl::Image5);
    // Relies on the eight symbols being consecutive enumerators from Image11 on.
    for (size_t i = 0; i < m_symbols.size(); ++i)
        place(m_symbols[i], ScoresControl(int(ScoresControl::Image11) + int(i)));
    constexpr std::array<ScoresControl, 4> ButtonControls { ScoresControl::BitBtn2,
        ScoresControl::BitBtn3, ScoresControl::BitBtn5, ScoresControl::BitBtn6 };
    for (size_t i = 0; i < ButtonControls.size(); ++i)
        place(m_operationButtons[i], ButtonControls[i]);
    place(m_bitBtn1, ScoresControl::BitBtn1);
    place(m_bitBtn4, ScoresControl::BitBtn4);

    const ScoresPlace title = ScoresPlaceOf(ScoresControl::Panel14, layoutCase);
    if (title.fontPoints != ScoresPlace::Keep) {
        // Works on a copy of the panel's font, so the bold narrow face stays and just the pixel
        // size changes.
        QFont font = m_panel14->font();
        font.setPixelSize(widgets::PixelSizeForPoints(title.fontPoints));
        m_panel14->setFont(font);
    }
    for (int i = 0; i < 4; ++i) {
        const GridPoint head = HeadPlace(ColumnHead(i), layoutCase);
        m_heads[size_t(i)]->move(head.left, head.top);
    }
    for (int r = 1; r <= 12; ++r) {
        const size_t i = size_t(r - 1);
        const GridPoint rank = RankPlace(r, layoutCase);
        const GridPoint name = NamePlace(r, layoutCase);
        const GridPoint score = ScorePlace(r, layoutCase);
        const GridPoint level = LevelPlace(r, layoutCase);
        m_ranks[i]->move(rank.left, rank.top);
        m_names[i]->move(name.left, name.top);
        // The left edge is provisional, as ShowScoreTable shifts it to suit the score; the top set
        // here is the one it keeps.
        m_scores[i]->move(score.left, score.top);
        m_levels[i]->move(level.left, level.top);
    }
}

// Runs twice when the window is opened: from Open while it is still hidden, which is when the
// border can change, and from FormShow during the show, when only place, size and controls are set
// again.
void HighScoreWindow::LayOutScoresWindow()
{
    PlaceWindowFrame();
    PlaceControls(LayoutCaseFor(m_state.screenClass, m_state.screenMode));
}

void HighScoreWindow::PlaceWindowFrame()
{
    const bool full = m_state.screenMode == ScreenMode::Full;
    // A new border hides the window; a shown window keeps the one it was shown with.
    if (windowFlags() != (full ? FullFlags : PartialFlags) && !isVisible())
        setWindowFlags(full ? FullFlags : PartialFlags);
    if (full) {
        // Cleared before the resize below, since resizeEvent calls Refit and the partial-screen
        // frame no longer applies.
        m_frameFit.Clear();
        move(0, 0);
        resize(m_state.screenClass.width, m_state.screenClass.height);
        // Only the covering states are exchanged; other state bits are carried over.
        setWindowState((windowState() & ~widgets::CoveringStates) | widgets::FullScreenState());
    } else {
        // Maximised and full-screen states are dropped first, because the window system would
        // otherwise hold the window at the screen's size instead of the frame's.
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        const Frame frame = ScoresWindowPartialFrame(m_state.screenClass);
        m_frameFit.Place(QRect(frame.left, frame.top, frame.width, frame.height));
    }
}

void HighScoreWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The background picture always fills the client area, whichever layout case is in force and
    // also when the player resizes the partial window.
    m_image2->setGeometry(rect());
    m_frameFit.Refit();
}

} // namespace sumstack::scores
