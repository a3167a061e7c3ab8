// The play window's controls, their places in the six layout cases, the window's frame
// and the decoration painted when it is shown.

#include "layout/shades.h"
#include "play/decoration.h"
#include "play/instructionspanel.h"
#include "play/playtexts.h"
#include "play/playwindow.h"
#include "widgets/colour.h"
#include "widgets/desktoparea.h"
#include "widgets/fonts.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace sumstack::play {

namespace {
    // CustomizeWindowHint switches off the default title bar hints, so each wanted one is named
    // here. The minimise button is not among them.
    constexpr Qt::WindowFlags PartialFlags = Qt::Window | Qt::CustomizeWindowHint
        | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowCloseButtonHint;
    constexpr Qt::WindowFlags FullFlags = Qt::Window | Qt::FramelessWindowHint;

    const QColor Navy(0x00, 0x00, 0x80);

    // Reads all four fields as real numbers. A Place that may hold Keep must go through ApplyPlace
    // instead, or Keep would be used as a coordinate.
    QRect ToRect(const Place& place)
    {
        return QRect(place.left, place.top, place.width, place.height);
    }

    QRect Design(PlayControl control) { return ToRect(DesignPlaceOf(control)); }

    struct PlateImage {
        const char* name;
        PlayControl control;
    };
    // One table drives both the making of these pictures in BuildControls and their painting in
    // PaintDecoration, so a new row here is created and decorated without further code.
    constexpr std::array<PlateImage, 4> PlateImages { {
        { "Image1", PlayControl::Image1 },
        { "Image7", PlayControl::Image7 },
        { "Image5", PlayControl::Image5 },
        { "Image6", PlayControl::Image6 },
    } };
}

// Puts the widget at its design place and files it under its enum value. LayOutPlayWindow walks
// the whole array and uses each pointer without a null check, so every PlayControl must be
// registered before the first layout. Memo1 and Image2 are kept outside the array.
void PlayWindow::Register(QWidget* widget, PlayControl control)
{
    widget->setGeometry(Design(control));
    m_controls[size_t(control)] = widget;
}

widgets::Panel* PlayWindow::MakePanel(const char* name, PlayControl control)
{
    auto* panel = new widgets::Panel(this, QString::fromLatin1(name));
    Register(panel, control);
    return panel;
}

// A null parent means the window itself. With another parent the place counts from that parent's
// corner, as for Image3 inside Panel2.
widgets::CanvasView* PlayWindow::MakeImage(const char* name, PlayControl control, QWidget* parent)
{
    auto* image = new widgets::CanvasView(parent ? parent : this, QString::fromLatin1(name));
    Register(image, control);
    return image;
}

QPushButton* PlayWindow::MakeButton(const char* name, PlayControl control)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    Register(button, control);
    // Buttons never take the focus, so Tab and the arrows stay with the focus holder.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Creation order is also stacking order: Qt puts a later sibling above an earlier one. Moving a
// block here can therefore hide a control. Panel4 is made last so that it covers the others when
// shown.
void PlayWindow::BuildControls()
{
    // Pictures lie behind every panel and button, as they did in the design.
    MakeImage("Image12", PlayControl::Image12);
    for (const PlateImage& plate : PlateImages)
        MakeImage(plate.name, plate.control);
    MakeImage("Image13", PlayControl::Image13);

    m_memo1 = new QPlainTextEdit(QStringLiteral("M\ne\nm\no\n1"), this);
    m_memo1->setObjectName(QStringLiteral("Memo1"));
    m_memo1->setGeometry(ToRect(Memo1DesignPlace));
    m_memo1->setFrameStyle(QFrame::NoFrame);
    m_memo1->setReadOnly(true);
    // Must follow setReadOnly, which resets the interaction flags to allow selection with the
    // mouse.
    m_memo1->setTextInteractionFlags(Qt::NoTextInteraction);
    m_memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Memo1 is the window's focus holder: it accepts the keyboard focus that the buttons refuse.
    // With input methods switched off below, keys are not taken for composing text.
    m_memo1->setFocusPolicy(Qt::StrongFocus);
    m_memo1->setAttribute(Qt::WA_InputMethodEnabled, false);
    QPalette grey = m_memo1->palette();
    grey.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
    m_memo1->setPalette(grey);

    const QFont tahoma = widgets::PixelFont("Tahoma", 11, true);
    auto* panel3 = MakePanel("Panel3", PlayControl::Panel3);
    panel3->setFont(widgets::PixelFont("MS Sans Serif", 11, true));
    auto* panel5 = MakePanel("Panel5", PlayControl::Panel5);
    auto* panel6 = MakePanel("Panel6", PlayControl::Panel6);
    auto* panel8 = MakePanel("Panel8", PlayControl::Panel8);
    for (widgets::Panel* panel : { panel5, panel6, panel8 })
        panel->setFont(tahoma);
    auto* panel7 = MakePanel("Panel7", PlayControl::Panel7);
    panel7->setFont(widgets::PixelFont("Small Fonts", widgets::PixelSizeForPoints(7), true));

    auto* panel1 = MakePanel("Panel1", PlayControl::Panel1);
    panel1->SetColour(Qt::black);
    panel1->SetBevel(widgets::Panel::Bevel::None);
    // Image2 is a child of Panel1 and is not registered, so the layout moves it only by moving the
    // panel. Its own place and its 73 by 65 size stay fixed.
    m_image2 = new widgets::CanvasView(panel1, QStringLiteral("Image2"));
    m_image2->setGeometry(0, 0, 73, 65);
    m_image2->SetStretch(true);

    auto* panel2 = MakePanel("Panel2", PlayControl::Panel2);
    panel2->SetColour(Qt::black);
    auto* image3 = MakeImage("Image3", PlayControl::Image3, panel2);
    // Qt does not erase the background before this view paints, which avoids flicker. In return
    // the view has to cover all its pixels itself.
    image3->setAttribute(Qt::WA_OpaquePaintEvent);

    auto* bitBtn1 = MakeButton("BitBtn1", PlayControl::BitBtn1);
    bitBtn1->setFont(widgets::PixelFont("MS Serif", 11));
    QPalette navyText = bitBtn1->palette();
    navyText.setColor(QPalette::ButtonText, Navy);
    bitBtn1->setPalette(navyText);
    auto* bitBtn2 = MakeButton("BitBtn2", PlayControl::BitBtn2);
    auto* bitBtn3 = MakeButton("BitBtn3", PlayControl::BitBtn3);
    for (QPushButton* button : { bitBtn2, bitBtn3 })
        button->setFont(widgets::NarrowFont(11)); // "Instrucciones" must fit 73 pixels
    auto* bitBtn4 = MakeButton("BitBtn4", PlayControl::BitBtn4);
    bitBtn4->setText(QStringLiteral("X"));
    bitBtn4->setFont(widgets::PixelFont("Small Fonts", widgets::PixelSizeForPoints(7), true));

    auto* label1009 = MakePanel("label1009", PlayControl::Label1009);
    label1009->SetCaption(QStringLiteral("Game Over!"));
    label1009->SetColour(Navy);
    label1009->SetFontColour(Qt::red);
    label1009->SetBevel(widgets::Panel::Bevel::None);
    label1009->setFont(widgets::PixelFont("Tahoma", 37, true));
    auto* label1008 = MakePanel("label1008", PlayControl::Label1008);
    label1008->setFont(widgets::PixelFont("Tahoma", 13));
    auto* label1010 = MakePanel("label1010", PlayControl::Label1010);
    label1010->SetColour(Qt::blue);
    label1010->SetFontColour(Qt::yellow);
    label1010->setFont(widgets::PixelFont("Tahoma", 13, true));
    // An explicit hide is needed: showing a window also shows every child that was not hidden this
    // way.
    label1010->hide();
    auto* label1011 = MakePanel("label1011", PlayControl::Label1011);
    label1011->SetFontColour(Qt::yellow);
    label1011->setFont(widgets::PixelFont("Tahoma", 16, true));
    label1011->hide();

    auto* panel4 = new InstructionsPanel(this);
    Register(panel4, PlayControl::Panel4);
    panel4->hide();

    // Both helpers are given references to widgets, so they are made only after those widgets
    // exist.
    m_canvas.emplace(*image3, *m_image2);
    m_panels.emplace(PlayPanels::PanelList { panel5, panel6, panel8, label1011, label1010,
                         label1008, label1009 },
        *bitBtn1);
}

QWidget* PlayWindow::ControlWidget(PlayControl control) const
{
    return m_controls[static_cast<size_t>(control)];
}

// Starts from the control's present geometry and changes only the fields that are not Keep. A
// control at (10, 20) sized 73 by 25, given left 200 and Keep elsewhere, ends at (200, 20) with
// its size unchanged. A kept field holds what the last layout left, which need not be the design
// value.
void PlayWindow::ApplyPlace(QWidget* control, const Place& place)
{
    QRect r = control->geometry();
    // moveLeft and moveTop shift the rectangle whole, whereas setLeft and setTop would change its
    // width and height.
    if (place.left != Place::Keep)
        r.moveLeft(place.left);
    if (place.top != Place::Keep)
        r.moveTop(place.top);
    if (place.width != Place::Keep)
        r.setWidth(place.width);
    if (place.height != Place::Keep)
        r.setHeight(place.height);
    control->setGeometry(r);
    if (place.fontPoints != Place::Keep) {
        // Only the size changes; family and weight stay as BuildControls set them.
        QFont font = control->font();
        font.setPixelSize(widgets::PixelSizeForPoints(place.fontPoints));
        control->setFont(font);
    }
}

// Applies the layout case for the present screen class and mode: first the controls, then the
// well's canvas, then the window's flags, state and frame. It reads m_state, so a change of class
// or mode shows only after another call.
void PlayWindow::LayOutPlayWindow()
{
    const LayoutCase layoutCase = LayoutCaseFor(m_state.screenClass, m_state.screenMode);
    for (int i = 0; i < PlayControlCount; ++i)
        ApplyPlace(m_controls[size_t(i)], PlaceOf(PlayControl(i), layoutCase));
    ApplyPlace(m_memo1, Memo1Place(layoutCase));
    ButtonAt(PlayControl::BitBtn4)->setVisible(XButtonShown(layoutCase));
    Instructions()->SetBevel(InstructionsBevelRaised(layoutCase) ? widgets::Panel::Bevel::Raised
                                                                 : widgets::Panel::Bevel::Lowered);
    // Resizing a canvas wipes its picture, so it is done only when the view's size has really
    // changed.
    widgets::CanvasView* well = ImageAt(PlayControl::Image3);
    if (well->Canvas().Width() != well->width() || well->Canvas().Height() != well->height())
        well->ResizeCanvas(well->width(), well->height());

    // setWindowFlags hides a window that is on screen until it is shown again, so it is called
    // only when the flags differ.
    const bool full = m_state.screenMode == ScreenMode::Full;
    if (windowFlags() != (full ? FullFlags : PartialFlags))
        setWindowFlags(full ? FullFlags : PartialFlags);
    if (full) {
        m_frame.SetMaximised(true);
        // The window is moved and sized to the work area before the covering state is set. An
        // empty work area falls back to 800 by 600. The state change below clears the old covering
        // bits first and leaves the other state bits alone.
        const QRect workArea = widgets::WorkAreaOf(*this);
        move(workArea.topLeft());
        m_frame.Resize(workArea.isEmpty() ? QSize(800, 600) : workArea.size());
        setWindowState((windowState() & ~widgets::CoveringStates) | widgets::FullScreenState());
    } else {
        // The maximised and full-screen bits are cleared before placing, because the partial frame
        // is meant for a window in its normal state.
        m_frame.SetMaximised(false);
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        PlacePartialFrame();
    }
}

// View and canvas are resized together so that one canvas pixel stays one view pixel. The well's
// picture is lost, so it has to be painted again afterwards.
void PlayWindow::SetImage3Size(Size size)
{
    ImageAt(PlayControl::Image3)->resize(size.width, size.height);
    ImageAt(PlayControl::Image3)->ResizeCanvas(size.width, size.height);
}

// The well's size is set in both modes, but only a partial window has its frame worked out again.
// It copies the main menu: maximised if the menu is, otherwise a frame derived from the menu's
// present size, so a resize of the menu since the last show is followed.
void PlayWindow::SizeForShow()
{
    SetImage3Size(WellImageSize(m_state.screenClass));
    if (m_state.screenMode != ScreenMode::Partial)
        return; // the full-screen window was laid out maximised once and for all
    if (MainMenuMaximised()) {
        m_frame.SetMaximised(true);
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    m_frame.SetMaximised(false);
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    PlacePartialFrame();
}

void PlayWindow::PlacePartialFrame()
{
    const Frame frame = PlayWindowPartialFrame(m_state.screenClass, MainMenuSize());
    m_frame.Place(QRect(frame.left, frame.top, frame.width, frame.height));
}

// Uses the outer size, title bar and border included, to match the outer frame that
// PlacePartialFrame sets. Without a menu the frame is computed once from a default Size, and
// PlacePartialFrame then feeds that result in as the menu's size.
Size PlayWindow::MainMenuSize() const
{
    if (m_mainMenu) {
        const QRect frame = m_mainMenu->frameGeometry();
        return { frame.width(), frame.height() };
    }
    // Without a main menu the play window takes the place the main menu would have.
    const Frame own = PlayWindowPartialFrame(m_state.screenClass, {});
    return { own.width, own.height };
}

// False without a main menu, which sends SizeForShow on to the partial frame.
bool PlayWindow::MainMenuMaximised() const { return m_mainMenu && m_mainMenu->isMaximized(); }

// The shades depend on the operation and the colour scheme, and the plates on the sizes their
// views have now. It must therefore run after the layout, and again when any of these change.
void PlayWindow::PaintDecoration()
{
    const WindowShades shades = WindowShadesFor(m_state.operation, m_state.colourScheme);
    const Size frame = WellFrameSize(m_state.screenClass, m_state.screenMode);
    ImageAt(PlayControl::Image12)->ResizeCanvas(frame.width, frame.height);
    PaintWellFrame(ImageAt(PlayControl::Image12)->Canvas(), frame.width, frame.height, shades);

    // The view carries its own length, which is passed on because a string_view need not end in a
    // null character.
    const std::string_view name = OperationName(m_state.operation, m_state.language);
    PanelAt(PlayControl::Panel3)
        ->SetCaption(QString::fromUtf8(name.data(), qsizetype(name.size())));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, widgets::ToQColor(shades.mid));
    setPalette(colours);
    for (const PlateImage& image : PlateImages) {
        widgets::CanvasView* plate = ImageAt(image.control);
        // The resize comes first: it fits the canvas to the present layout case and wipes the old
        // plate, and would wipe a new one painted before it.
        plate->ResizeCanvas(plate->width(), plate->height());
        PaintRaisedPlate(plate->Canvas(), shades);
    }
    ImageAt(PlayControl::Image13)
        ->ResizeCanvas(
            ImageAt(PlayControl::Image13)->width(), ImageAt(PlayControl::Image13)->height());
    PaintNextBoxFrame(ImageAt(PlayControl::Image13)->Canvas(), shades);
}

void PlayWindow::ClearSurfaces()
{
    const Size well = WellSurfaceSize(m_state.screenClass, m_state.screenMode);
    // FillRect's second corner is included, hence the minus one: a width of 200 fills columns 0 to
    // 199. Painting on the canvas does not refresh the view, so update follows.
    ImageAt(PlayControl::Image3)->Canvas().FillRect(0, 0, well.width - 1, well.height - 1, Rgb {});
    ImageAt(PlayControl::Image3)->update();
    m_image2->ResizeCanvas(m_image2->width(), m_image2->height()); // black all over
}

} // namespace sumstack::play
