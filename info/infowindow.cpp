/*
 * Shows the information window: a bar of page buttons above one page area whose labels and
 * pictures are reused for each page. The constructor builds the controls once; each real show then
 * places them for the current screen class, sets the captions in the current language and opens
 * About. Button clicks, keyboard focus and SelectPage all end in ShowInfoPage, which clears what
 * the previous page left, fills the lines and picks the figures. Because showing resets the page
 * to About, a caller that wants another page must call SelectPage after ShowInfoWindow. Leaving
 * only hides the window, so the controls survive for the next show.
 */
#include "info/infowindow.h"

#include "info/infopictures.h"
#include "widgets/buttonkeys.h"
#include "widgets/canvasview.h"
#include "widgets/desktoparea.h"
#include "widgets/fonts.h"
#include "widgets/textfitter.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>

namespace sumstack::info {

using widgets::CanvasView;
using widgets::NarrowFont;
using widgets::PixelFont;

namespace {

    const QColor Navy(0x00, 0x00, 0x80);
    const QColor PaleYellow(0xFF, 0xFF, 0xDD);

    QString FromUtf8(std::string_view text)
    {
        // A string_view need not end in a null character, so the length is passed along.
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    // Sets the text colour in two palette roles, so that one helper serves labels and buttons. An
    // invalid background, as ShowInfoPage passes for the bar buttons, turns the automatic fill
    // off.
    void SetColours(QWidget* widget, const QColor& background, const QColor& text)
    {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::ButtonText, text);
        widget->setPalette(palette);
        widget->setAutoFillBackground(background.isValid());
    }

    QLabel* MakeLabel(QWidget* parent, const QString& name, const QFont& font)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(name);
        label->setFont(font);
        // Plain text keeps Qt from guessing at markup in the page texts. Without the next
        // attribute a label as wide as the page would take mouse events meant for what lies
        // beneath it.
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    }

    // Entry i belongs to m_bar[i] and equals the page number minus one: RulesAddSub is 3 and
    // stands at index 2. Names and captions have a sixth entry, the Back button, which has no
    // page.
    constexpr InfoPage BarPages[] = { InfoPage::About, InfoPage::GameInstructions,
        InfoPage::RulesAddSub, InfoPage::RulesMulDiv, InfoPage::Disclaimer };
    constexpr const char* BarNames[]
        = { "BitBtn3", "BitBtn2", "BitBtn6", "BitBtn7", "BitBtn8", "BitBtn1" };
    // The order must follow the Figure enum, because the figures are built and placed by casting
    // the index to it.
    constexpr const char* FigureNames[] = { "Image1", "Image2", "Image3", "Image4", "Image9",
        "Image10", "Image11", "Label38", "Label39", "Label40", "Label41" };

    // The pictures and labels each page shows.
    bool ShowsFigure(InfoPage page, Figure figure)
    {
        switch (page) {
        case InfoPage::RulesAddSub:
            return figure == Figure::Image1 || figure == Figure::Label38 || figure == Figure::Image2
                || figure == Figure::Label39 || figure == Figure::Image3;
        case InfoPage::RulesMulDiv:
            return figure == Figure::Image4 || figure == Figure::Label40 || figure == Figure::Image9
                || figure == Figure::Image11 || figure == Figure::Label41
                || figure == Figure::Image10;
        // The other pages use none of these figures; the key help of the Game Instructions is a
        // panel of its own, switched in ShowFigures.
        default:
            return false;
        }
    }

} // namespace

InfoWindow::InfoWindow(AppState& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_state(state)
{
    widgets::InstallFontSubstitutions();
    setObjectName(QStringLiteral("Form2"));
    // This window does not count when Qt decides whether the last window has closed and the
    // application should quit.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString::fromLatin1(InfoWindowTitle));
    setCursor(Qt::IBeamCursor);
    SetColours(this, Navy, Qt::black);
    // The scroll area does not exist yet, but a hidden widget gets its resize event only when it
    // is shown, so resizeEvent finds m_scroll in place.
    resize(792, 545);
    BuildControls();
    // Keys go to whichever child has the focus, so the filter sits on the window and on all its
    // descendants. This must follow BuildControls: a child made later would escape it.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

InfoWindow::~InfoWindow() = default;

void InfoWindow::BuildControls()
{
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // The content grows with the viewport but not below its minimum size, so the minimum set in
    // LayOutInfoWindow decides when scrolling starts.
    m_scroll->setWidgetResizable(true);
    m_scroll->verticalScrollBar()->setSingleStep(24);
    m_scroll->horizontalScrollBar()->setSingleStep(24);
    // Made without a parent, because setWidget below hands it over to the scroll area, which then
    // owns it.
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("InfoContent"));
    SetColours(m_content, Navy, Qt::black);
    BuildBar(m_content);
    BuildPageArea(m_content);
    m_scroll->setWidget(m_content);
    SetColours(m_scroll->viewport(), Navy, Qt::black);
}

void InfoWindow::BuildBar(QWidget* content)
{
    m_panel3 = new QWidget(content);
    m_panel3->setObjectName(QStringLiteral("Panel3"));
    m_panel3->setGeometry(56, 19, 649, 27);
    SetColours(m_panel3, Navy, Qt::black);
    const QFont barFont = PixelFont("MS Serif", 9);
    for (int i = 0; i < BarButtonCount; ++i) {
        auto* button = new QPushButton(m_panel3);
        button->setObjectName(QString::fromLatin1(BarNames[i]));
        button->setFont(barFont);
        button->setCursor(Qt::ArrowCursor);
        button->setFocusPolicy(Qt::StrongFocus);
        // Only the size and the top count here; LayOutInfoWindow sets the left edges for the
        // screen class at each show.
        button->setGeometry(0, 4, BarButtonWidths[i], 21);
        m_bar[i] = button;
        // Chains the buttons one by one, so that Tab walks the bar from left to right and, through
        // the event filter, turns the pages.
        if (i > 0)
            setTabOrder(m_bar[i - 1], button);
        // The first five buttons open pages, the sixth is connected to Hide below. The page is
        // captured by value, since i has moved on by the time of a click.
        if (i < 5)
            connect(button, &QPushButton::clicked, this,
                [this, page = BarPages[i]] { ShowInfoPage(page); });
    }
    connect(m_bar[int(BarButton::BitBtn1)], &QPushButton::clicked, this, &InfoWindow::Hide);
    m_bitBtn5 = new QPushButton(QStringLiteral("X"), content);
    m_bitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    m_bitBtn5->setFont(PixelFont("Small Fonts", 9, true));
    m_bitBtn5->setGeometry(782, 2, 17, 15);
    // Takes the focus on a click only, which keeps the X out of the Tab order.
    m_bitBtn5->setFocusPolicy(Qt::ClickFocus);
    m_bitBtn5->setCursor(Qt::ArrowCursor);
    connect(m_bitBtn5, &QPushButton::clicked, this, &InfoWindow::Hide);
}

void InfoWindow::BuildPageArea(QWidget* content)
{
    auto* panel1 = new QFrame(content);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel1->setLineWidth(2);
    SetColours(panel1, PaleYellow, Qt::black);
    panel1->setGeometry(138, 48, 531, 533);
    m_panel1 = panel1;
    const QFont lineFont = NarrowFont(10);
    for (int i = 0; i < 32; ++i) {
        m_lines[i] = MakeLabel(m_panel1, QStringLiteral("Label%1").arg(i + 1), lineFont);
        // Placed at x = 12, a width of 517 ends at 529, just inside the 2 pixel frame of the 531
        // wide panel. As the width is fixed, a later adjustSize changes only the height.
        m_lines[i]->setFixedWidth(531 - 14);
    }
    QFont footer = PixelFont("MS Serif", 9);
    footer.setItalic(true);
    m_lines[31]->setFont(footer);
    // Made after the lines, so the pictures and the key help lie above the wide labels. Painting
    // comes last, because it needs these widgets.
    BuildFigures();
    BuildKeyHelp();
    PaintPictures();
}

void InfoWindow::BuildFigures()
{
    for (int i = 0; i < FigureCount; ++i) {
        const auto figure = static_cast<Figure>(i);
        const QString name = QString::fromLatin1(FigureNames[i]);
        // Relies on the four labels standing at the end of the Figure enum; everything before
        // Label38 becomes a picture. PaintPictures and the text calls below cast back to the types
        // chosen here.
        if (figure >= Figure::Label38) {
            QFont font = NarrowFont(figure == Figure::Label40 ? 12 : 10);
            m_figures[i] = MakeLabel(m_panel1, name, font);
        } else {
            auto* view = new CanvasView(m_panel1, name);
            view->SetStretch(true);
            m_figures[i] = view;
        }
    }
    static_cast<QLabel*>(FigureWidget(Figure::Label38))->setText(FromUtf8(Label38Text));
    static_cast<QLabel*>(FigureWidget(Figure::Label39))->setText(FromUtf8(Label39Text));
    static_cast<QLabel*>(FigureWidget(Figure::Label40))->setText(FromUtf8(Label40Text));
    static_cast<QLabel*>(FigureWidget(Figure::Label41))->setText(FromUtf8(Label41Text));
    for (int i = int(Figure::Label38); i < FigureCount; ++i)
        m_figures[i]->adjustSize();
}

void InfoWindow::BuildKeyHelp()
{
    m_panel2 = new QWidget(m_panel1);
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    m_panel2->setGeometry(356, 20, 153, 213);
    const char* imageNames[] = { "Image5", "Image6", "Image7", "Image8" };
    for (int i = 0; i < 4; ++i) {
        m_keyImages[i] = new CanvasView(m_panel2, QString::fromLatin1(imageNames[i]));
        m_keyImages[i]->SetStretch(true);
    }
    // Fixed to the sizes that the painters give these canvases, so a stretched view shows its
    // picture unscaled.
    m_keyImages[0]->resize(GamePictureWidth, GamePictureHeight);
    for (int i = 1; i < 4; ++i)
        m_keyImages[i]->resize(ArrowKeySize, ArrowKeySize);
    const QFont keyFont = NarrowFont(9);
    for (int i = 0; i < 3; ++i)
        m_keyLabels[i] = MakeLabel(m_panel2, QStringLiteral("Label%1").arg(35 + i), keyFont);
}

void InfoWindow::PaintPictures()
{
    // The ratio and the colour scheme are read at this moment; a later change of either shows only
    // after another call.
    const qreal ratio = devicePixelRatioF();
    const ColourScheme scheme = m_state.colourScheme;
    auto column = [&](Figure figure, std::initializer_list<int> values) {
        auto* view = static_cast<CanvasView*>(FigureWidget(figure));
        PaintColumn(view->Canvas(), values, scheme, ratio);
        // The view takes its size from the canvas, which PaintColumn has just set by the number of
        // cubes: three cubes make 30 x 63.
        view->resize(view->Canvas().Width(), view->Canvas().Height());
    };
    // The result stands on top of its two operands, to match the label beside it: 10 above 6 and 4
    // goes with 10 = 6 + 4, and 4 above 12 and 3 with 4 = 12 : 3.
    column(Figure::Image1, { 10, 6, 4 });
    column(Figure::Image2, { 1, 4, 3 });
    column(Figure::Image4, { 12, 4, 3 });
    column(Figure::Image11, { 4, 12, 3 });
    auto crossed = [&](Figure figure, int width, int height) {
        auto* view = static_cast<CanvasView*>(FigureWidget(figure));
        PaintCrossedColumns(view->Canvas(), width, height, scheme, ratio);
        view->resize(width, height);
    };
    crossed(Figure::Image3, 85, 53);
    crossed(Figure::Image10, 81, 53);
    auto* thousand = static_cast<CanvasView*>(FigureWidget(Figure::Image9));
    PaintCrossedThousand(thousand->Canvas(), scheme, ratio);
    thousand->resize(33, 29);
    PaintGameInPlay(m_keyImages[0]->Canvas(), scheme, ratio);
    PaintArrowKey(m_keyImages[1]->Canvas(), ArrowKey::Left, ratio);
    PaintArrowKey(m_keyImages[2]->Canvas(), ArrowKey::Right, ratio);
    PaintArrowKey(m_keyImages[3]->Canvas(), ArrowKey::Down, ratio);
}

void InfoWindow::ShowInfoWindow(const QRect& mainMenu)
{
    const InfoFrame frame = InfoFrameFor(m_state.screenClass, m_state.screenMode,
        { mainMenu.left(), mainMenu.top(), mainMenu.width(), mainMenu.height() });
    // Read before the window flags change, since Qt hides a window when its flags are changed and
    // the answer would be lost.
    const bool wasVisible = isVisible();
    if (frame.maximised) {
        m_frameFit.Clear();
        setWindowFlag(Qt::FramelessWindowHint, true);
        setGeometry(0, 0, frame.width, frame.height);
        setWindowState(widgets::FullScreenState());
    } else {
        setWindowFlag(Qt::FramelessWindowHint, false);
        setWindowState(Qt::WindowNoState);
        // The size and place are those of the frame, title bar and border included.
        m_frameFit.Place(QRect(frame.left, frame.top, frame.width, frame.height));
    }
    if (wasVisible)
        hide(); // shown anew: the show sequence runs again
    show();
    raise();
    activateWindow();
}

void InfoWindow::SelectPage(InfoPage page)
{
    // Expects the window to be shown already: the show sequence opens About and would replace a
    // page chosen earlier.
    ShowInfoPage(page);
    // The page's texts fit their lines and the key help at once, not only once painted.
    widgets::FitTexts(*this);
}

void InfoWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window. The reader then keeps the current page; only a show by the program starts afresh.
    if (!event->spontaneous())
        FormShow();
}

void InfoWindow::FormShow()
{
    // The captions are set before the page, because ShowInfoPage may replace one of them. Fitting
    // comes last, when places and texts are known.
    LayOutInfoWindow();
    ApplyButtonCaptions();
    ShowInfoPage(InfoPage::About);
    widgets::FitTexts(*this);
}

void InfoWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_scroll->setGeometry(rect());
}

void InfoWindow::LayOutInfoWindow()
{
    const InfoLayout layout = InfoLayoutFor(m_state.screenClass, m_state.screenMode);
    m_panel3->move(layout.panel3.left, layout.panel3.top);
    m_panel1->setGeometry(layout.panel1.left, layout.panel1.top, 531, layout.panel1Height);
    // On the smallest screen the page area starts inside the button bar: the bar is drawn
    // over it, so that every page button can be seen and clicked.
    m_panel3->raise();
    m_bitBtn5->setVisible(layout.closeXShown);
    m_bitBtn5->move(layout.closeXLeft, 2);
    m_lines[31]->setVisible(layout.footerShown);
    m_scroll->setHorizontalScrollBarPolicy(
        layout.horizontalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Sets all 32 labels, the footer included. The packed layout must be passed alike to lines,
    // figures and key help, or the pictures would no longer stand beside their text.
    const std::array<int, 32> tops = LineTops(layout.packed);
    for (int i = 0; i < 32; ++i)
        m_lines[i]->move(12, tops[i]);
    for (int i = 0; i < FigureCount; ++i) {
        const InfoPoint at = FigurePlace(static_cast<Figure>(i), layout.packed);
        m_figures[i]->move(at.left, at.top);
    }
    const std::array<int, BarButtonCount> lefts
        = BarButtonLefts(m_state.screenClass, m_state.screenMode);
    for (int i = 0; i < BarButtonCount; ++i)
        m_bar[i]->move(lefts[i], 4);
    // Listed in the order of the KeyHelp enum, because the index is cast to it: the four pictures,
    // then their three captions.
    QWidget* keyHelp[] = { m_keyImages[0], m_keyImages[1], m_keyImages[2], m_keyImages[3],
        m_keyLabels[0], m_keyLabels[1], m_keyLabels[2] };
    for (int i = 0; i < KeyHelpCount; ++i) {
        const InfoPoint at = KeyHelpPlace(static_cast<KeyHelp>(i), layout.packed);
        keyHelp[i]->move(at.left, at.top);
    }
    // The scrolled area holds every control; a larger window shows navy around them.
    int width = std::max(m_panel3->geometry().right(), m_panel1->geometry().right()) + 1;
    if (layout.closeXShown)
        width = std::max(width, m_bitBtn5->geometry().right() + 1);
    // QRect::right() is the last pixel inside, hence the + 1. With the places given at building,
    // the bar ends at 56 + 649 = 705 and the page at 669, so the width is 705, or 799 when the X
    // is shown.
    m_content->setMinimumSize(width, m_panel1->geometry().bottom() + 1);
}

void InfoWindow::ApplyButtonCaptions()
{
    // Same order as BarNames, so that entry i is the caption of m_bar[i].
    const LocalisedText* texts[]
        = { &InfoButtonTexts::BitBtn3, &InfoButtonTexts::BitBtn2, &InfoButtonTexts::BitBtn6,
              &InfoButtonTexts::BitBtn7, &InfoButtonTexts::BitBtn8, &InfoButtonTexts::BitBtn1 };
    // A caption without a text for the language keeps what it had. This also undoes the short
    // Spanish caption that an earlier visit may have left.
    for (int i = 0; i < BarButtonCount; ++i)
        if (const auto text = TextFor(*texts[i], m_state.language))
            m_bar[i]->setText(FromUtf8(*text));
}

void InfoWindow::ShowInfoPage(InfoPage page)
{
    // Set before the focus moves. If the window is not active yet, the focus event arrives later,
    // when m_building is false again, and the filter then stops only because the page already
    // matches.
    m_page = page;
    QPushButton* own = m_bar[int(page) - 1];
    m_building = true;
    own->setFocus(Qt::OtherFocusReason);
    m_building = false;
    // The current page's button has black text, the other four navy; Back is left out because it
    // never stands for a page.
    for (int i = 0; i < 5; ++i)
        SetColours(m_bar[i], QColor(), m_bar[i] == own ? Qt::black : Navy);
    // On the 480 pixel high screen the Spanish caption is short while its own page is open and
    // long on the later ones. About leaves it as it stands.
    if (m_state.screenClass.height == 480 && m_state.language == Language::Spanish) {
        if (page == InfoPage::GameInstructions)
            m_bar[int(BarButton::BitBtn2)]->setText(FromUtf8(SpanishShortInstructions));
        else if (page != InfoPage::About)
            m_bar[int(BarButton::BitBtn2)]->setText(FromUtf8(SpanishLongInstructions));
    }
    for (QWidget* figure : m_figures)
        figure->hide();
    // These are the headings that ShowFigures makes bold on the two rule pages, 3 and 13 on one, 1
    // and 15 on the other. The labels are shared, so a new bold line there must be reset here too.
    for (const int line : { 1, 3, 13, 15 }) {
        QFont font = Line(line)->font();
        font.setBold(false);
        Line(line)->setFont(font);
    }
    FillLines(page);
    ShowFigures(page);
}

void InfoWindow::FillLines(InfoPage page)
{
    // A page lists only the lines it uses, so text of the previous page would remain in the gaps.
    // The footer at index 31 is skipped, as it is always overwritten below.
    for (int i = 0; i < 31; ++i)
        m_lines[i]->clear();
    for (QLabel* label : m_keyLabels)
        label->clear();
    for (const InfoLine& line : PageLines(page))
        if (const auto text = TextFor(line.text, m_state.language))
            m_lines[line.line - 1]->setText(FromUtf8(*text));
    if (page == InfoPage::GameInstructions && m_state.screenClass.height == 480
        && m_state.language == Language::Spanish)
        m_lines[13]->setText(FromUtf8(SpanishSmallLine14));
    if (page == InfoPage::GameInstructions) {
        const LocalisedText* keys[]
            = { &InfoKeyTexts::Left, &InfoKeyTexts::Right, &InfoKeyTexts::Down };
        for (int i = 0; i < 3; ++i)
            if (const auto text = TextFor(*keys[i], m_state.language)) {
                m_keyLabels[i]->setText(FromUtf8(*text));
                // These captions have no fixed width, so each is sized to its own text in the
                // current language.
                m_keyLabels[i]->adjustSize();
            }
    }
    m_lines[31]->setText(FromUtf8(FooterFor(page)));
    for (QLabel* line : m_lines)
        line->adjustSize();
}

void InfoWindow::ShowFigures(InfoPage page)
{
    // The two headings of a rule page are bold.
    std::array<int, 2> bold { 0, 0 };
    // Zero means no heading, which leaves the other pages without bold lines. This runs after
    // FillLines, and the label is measured again because bold text can need more room.
    if (page == InfoPage::RulesAddSub)
        bold = { 3, 13 };
    else if (page == InfoPage::RulesMulDiv)
        bold = { 1, 15 };
    for (const int line : bold) {
        if (line == 0)
            continue;
        QFont font = Line(line)->font();
        font.setBold(true);
        Line(line)->setFont(font);
        Line(line)->adjustSize();
    }
    for (int i = 0; i < FigureCount; ++i)
        m_figures[i]->setVisible(ShowsFigure(page, static_cast<Figure>(i)));
    m_panel2->setVisible(page == InfoPage::GameInstructions);
}

bool InfoWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Handled before the key reaches a button. Returning true ends the event here, so Escape does
    // nothing besides hiding the window.
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Hide();
        return true;
    }
    if (event->type() == QEvent::KeyPress
        && widgets::PressFocusedButton(*this, *static_cast<QKeyEvent*>(event)))
        return true;
    // Reaching a page button with Tab opens its page without a press. The guard and the comparison
    // with m_page keep the focus change made by ShowInfoPage from calling it again.
    if (event->type() == QEvent::FocusIn && !m_building)
        for (int i = 0; i < 5; ++i)
            if (watched == m_bar[i] && BarPages[i] != m_page)
                ShowInfoPage(BarPages[i]);
    return QWidget::eventFilter(watched, event);
}

void InfoWindow::Hide() { hide(); }

} // namespace sumstack::info
