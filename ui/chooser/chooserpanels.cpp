// The level chooser's controls: the prompt, the box, the buttons, the how-to-play panel
// and the rapid selector with its twenty bands.

#include "ui/chooser/chooserpictures.h"
#include "ui/chooser/choosertexts.h"
#include "ui/chooser/levelchooser.h"
#include "widgets/fonts.h"
#include "widgets/glyphs.h"
#include "widgets/panel.h"
#include "widgets/picture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace sumstack::ui {

// One band of the rapid selector: hovering shows its level in the box, a click starts it.
class SelectorBand : public QWidget {
public:
    // The parent panel owns the band, and the chooser is only referred to, so it must live as long
    // as its bands do. Level 7, for example, gets the object name Label700.
    SelectorBand(QWidget* parent, LevelChooser& chooser, int level)
        : QWidget(parent)
        , m_chooser(chooser)
        , m_level(level)
    {
        setObjectName(QStringLiteral("Label%1").arg(level * 100));
        const Band band = BandOf(level);
        setGeometry(band.left, band.top, band.width, band.height);
        // Without tracking, Qt reports moves only while a button is held, and plain hovering would
        // not reach BandMouseMove.
        setMouseTracking(true);
        setCursor(Qt::UpArrowCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void mouseMoveEvent(QMouseEvent*) override { m_chooser.BandMouseMove(m_level); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Qt sends the release to the widget where the button went down, even if the pointer has
        // since left it. The rectangle test lets the player cancel a click by dragging off the
        // band.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_chooser.BandClick(m_level);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The highlight is half transparent and goes down first, so that the number or dot is
        // painted over it. The enter and leave handlers ask for the repaint that makes it appear
        // and vanish.
        if (underMouse())
            p.fillRect(rect(), QColor(0xFF, 0xE0, 0x40, 110));
        const QColor grey(0x80, 0x80, 0x80);
        // Only the two end bands are numbered; levels 7 and 12 get a dot as a landmark, and the
        // other bands stay blank until hovered.
        if (m_level == 1 || m_level == 20) {
            p.setFont(widgets::NarrowFont(widgets::PixelSizeForPoints(7)));
            p.setPen(grey);
            p.drawText(rect(), Qt::AlignCenter, QString::number(m_level));
        } else if (m_level == 7 || m_level == 12) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(grey);
            p.drawEllipse(QPointF(width() / 2.0, height() / 2.0), 1.8, 1.8);
        }
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }

private:
    LevelChooser& m_chooser;
    int m_level;
};

namespace {

    QFont Font(int points, bool bold = false)
    {
        return widgets::PixelFont("MS Sans Serif", widgets::PixelSizeForPoints(points), bold);
    }

    void SetTextColour(QWidget* widget, const QColor& colour)
    {
        // This edits a copy of the palette, so the change takes effect only when it is set back on
        // the widget. The other colour roles are kept.
        QPalette colours = widget->palette();
        colours.setColor(QPalette::WindowText, colour);
        widget->setPalette(colours);
    }

} // namespace

// Gives the label a position but no size or text: the caller must set its geometry or resize it.
// The parent owns the label.
QLabel* LevelChooser::MakeLabel(QWidget* parent, const char* name, int left, int top)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// Places the button for the 800x600 full case and records it in m_controls under its control, so
// that it can later be found and moved by that index. The caption and the click handler are left
// to the caller.
QPushButton* LevelChooser::MakeButton(const char* name, ChooserControl control)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    const ChooserPlace place = ChooserPlaceOf(control, LayoutCase::Medium600Full);
    const ChooserSize size = ChooserSizeOf(control);
    button->setGeometry(place.left, place.top, size.width, size.height);
    button->setCursor(Qt::ArrowCursor);
    button->setFont(Font(8));
    m_controls[size_t(control)] = button;
    return button;
}

void LevelChooser::BuildControls()
{
    // Does for labels, the box and the warning what MakeButton does for buttons. A control that
    // skips this step has no entry in m_controls.
    auto place = [&](QWidget* w, ChooserControl control) {
        const ChooserPlace p = ChooserPlaceOf(control, LayoutCase::Medium600Full);
        const ChooserSize s = ChooserSizeOf(control);
        w->setGeometry(p.left, p.top, s.width, s.height);
        m_controls[size_t(control)] = w;
    };
    m_label1 = MakeLabel(this, "Label1", 0, 0);
    // The prompt uses another font family than Font() supplies, so its font is built on the spot.
    m_label1->setFont([] {
        QFont font(QStringLiteral("DejaVu Sans Condensed"));
        font.setPixelSize(widgets::PixelSizeForPoints(16));
        font.setBold(true);
        return font;
    }());
    SetTextColour(m_label1, QColor(0xFF, 0xFF, 0x00));
    place(m_label1, ChooserControl::Label1);

    m_panel3 = MakeLabel(this, "Panel3", 0, 0);
    m_panel3->setFont(Font(32, true));
    m_panel3->setAlignment(Qt::AlignCenter);
    SetTextColour(m_panel3, QColor(0xFF, 0xFF, 0x00));
    place(m_panel3, ChooserControl::Panel3);

    m_edit1 = new QLineEdit(this);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    // Two characters are enough for 20 but still let 0 or 99 through, so the length limit doesn't
    // replace a range check.
    m_edit1->setMaxLength(2);
    m_edit1->setFont(Font(19));
    m_edit1->setAlignment(Qt::AlignCenter);
    m_edit1->installEventFilter(this);
    // textEdited fires for the user's typing but not for setText, so a level written into the box
    // by the program leaves m_warningHeld as it was.
    connect(m_edit1, &QLineEdit::textEdited, this, [this] { m_warningHeld = false; });
    place(m_edit1, ChooserControl::Edit1);

    m_panel1 = new widgets::Panel(this, QStringLiteral("Panel1"));
    m_panel1->SetBevel(widgets::Panel::Bevel::None);
    m_panel1->SetColour(QColor(255, 255, 221));
    m_panel1->SetFontColour(QColor(0xFF, 0, 0));
    m_panel1->setFont(Font(11));
    place(m_panel1, ChooserControl::Panel1);
    // Child widgets appear together with their parent unless hidden explicitly, so without this
    // the warning would show from the start.
    m_panel1->hide();

    m_bitBtn1 = MakeButton("BitBtn1", ChooserControl::BitBtn1);
    m_bitBtn1->setDefault(true);
    connect(m_bitBtn1, &QPushButton::clicked, this, &LevelChooser::BitBtn1Click);
    m_bitBtn2 = MakeButton("BitBtn2", ChooserControl::BitBtn2);
    connect(m_bitBtn2, &QPushButton::clicked, this, &LevelChooser::BitBtn2Click);
    m_bitBtn4 = MakeButton("BitBtn4", ChooserControl::BitBtn4);
    m_bitBtn4->setIcon(widgets::PaintedIcon(PaintHowToPlayGlyph));
    m_bitBtn4->setIconSize(QSize(16, 16));
    connect(m_bitBtn4, &QPushButton::clicked, this, &LevelChooser::BitBtn4Click);
    m_bitBtn5 = MakeButton("BitBtn5", ChooserControl::BitBtn5);
    m_bitBtn5->setText(QString::fromLatin1(CloseCaption.data(), qsizetype(CloseCaption.size())));
    // Keeps the button out of the Tab order and stops a click on it from taking the focus away
    // from the box.
    m_bitBtn5->setFocusPolicy(Qt::NoFocus);
    m_bitBtn5->setFont(Font(7, true));
    // The "X" shares Cancel's handler, so both ways of closing behave alike.
    connect(m_bitBtn5, &QPushButton::clicked, this, &LevelChooser::BitBtn2Click);

    // Qt puts a new child above its older siblings, so both panels start out covering the labels
    // and buttons made before them. The raise calls below must therefore stay after these two
    // calls, with the warning raised last.
    BuildHowToPlayPanel();
    BuildSelector();
    m_panel3->raise(); // the name may reach over the how-to-play panel's margin
    // On the 600 partial screen the panel's margin reaches over the corner of the
    // How-to-play button: the buttons are drawn over the panel.
    for (QPushButton* button : { m_bitBtn4, m_bitBtn2, m_bitBtn1 })
        button->raise();
    // On the 480 screens the warning's place begins inside the panel's margin: the
    // warning is drawn over it.
    m_panel1->raise();
    // Each call puts its second widget right after its first, so the chain has to be built from
    // the front: box, Ok, Cancel, How to play.
    setTabOrder(m_edit1, m_bitBtn1);
    setTabOrder(m_bitBtn1, m_bitBtn2);
    setTabOrder(m_bitBtn2, m_bitBtn4);
}

void LevelChooser::BuildHowToPlayPanel()
{
    m_panel2 = new widgets::Panel(this, QStringLiteral("Panel2"));
    m_panel2->SetBevel(widgets::Panel::Bevel::None);
    const ChooserPlace p = ChooserPlaceOf(ChooserControl::Panel2, LayoutCase::Medium600Full);
    const ChooserSize s = ChooserSizeOf(ChooserControl::Panel2);
    m_panel2->setGeometry(p.left, p.top, s.width, s.height);
    m_controls[size_t(ChooserControl::Panel2)] = m_panel2;
    m_panel2->hide();
    auto* background
        = new widgets::PictureView(m_panel2, QStringLiteral("Image22"), PaintHowToPlayBackground);
    background->setGeometry(12, 18, 197, 281);
    const QColor silver(0xC0, 0xC0, 0xC0);
    // Makes a silver label with a height taken from its font and a provisional width of 160; most
    // callers then resize it to fit its surroundings.
    auto label = [&](const char* name, int left, int top, int points, bool bold = false) {
        QLabel* l = MakeLabel(m_panel2, name, left, top);
        l->setFont(Font(points, bold));
        SetTextColour(l, silver);
        l->resize(160, widgets::PixelSizeForPoints(points) + 6);
        return l;
    };
    m_label4 = label("Label4", 30, 36, 11, true);
    m_label4->resize(172, 24);
    m_label5 = label("Label5", 40, 68, 9);
    m_label8 = label("Label8", 72, 120, 10, true);
    m_label8->resize(100, 20);
    SetTextColour(m_label8, QColor(0xFF, 0xFF, 0x80));
    const char* const names[4] { "Image3", "Image17", "Image18", "Image19" };
    // The four examples occupy the same rectangle, and none is hidden here, so until some are
    // hidden the last one made lies on top. Index 0 belongs to operation 1.
    for (int i = 0; i < 4; ++i) {
        const Operation operation = Operation(i + 1);
        // The operation is captured by value because the painter runs long after the loop variable
        // is gone.
        m_examples[size_t(i)] = new widgets::PictureView(m_panel2, QString::fromLatin1(names[i]),
            [operation](
                QPainter& painter, const QRectF& r) { PaintExampleColumn(painter, r, operation); });
        m_examples[size_t(i)]->setGeometry(40, 96, 25, 61);
    }
    m_image20 = new widgets::PictureView(m_panel2, QStringLiteral("Image20"), PaintCrossedPairs);
    m_image20->setGeometry(80, 152, 89, 53);
    m_image21 = new widgets::PictureView(m_panel2, QStringLiteral("Image21"), PaintCrossedThousand);
    m_image21->setGeometry(48, 168, 33, 25);
    struct Key {
        const char* image;
        int x, y;
        widgets::ArrowKey key;
    };
    const Key keys[3] { { "Image4", 28, 212, widgets::ArrowKey::Left },
        { "Image5", 112, 212, widgets::ArrowKey::Right },
        { "Image6", 64, 244, widgets::ArrowKey::Down } };
    for (const Key& k : keys) {
        // The copy outlives the local key table, which no longer exists when the picture is
        // painted.
        const widgets::ArrowKey arrow = k.key;
        auto* view = new widgets::PictureView(
            m_panel2, QString::fromLatin1(k.image), [arrow](QPainter& painter, const QRectF& r) {
                widgets::PaintArrowKey(painter, r, arrow);
            });
        view->setGeometry(k.x, k.y, 20, 20);
    }
    m_label3 = label("Label3", 52, 216, 7);
    // The label runs from 52 to 110 and so stops short of the right arrow at 112; the default
    // width of 160 would lay it across that picture.
    m_label3->resize(58, 14);
    m_label6 = label("Label6", 135, 216, 7);
    m_label6->resize(66, 14);
    m_label7 = label("Label7", 88, 248, 7);
    m_label7->resize(112, 14);
}

void LevelChooser::BuildSelector()
{
    // The selector shows the window through it, so that a long prompt beside it stays
    // readable.
    m_panel4 = new QWidget(this);
    m_panel4->setObjectName(QStringLiteral("Panel4"));
    const ChooserPlace p = ChooserPlaceOf(ChooserControl::Panel4, LayoutCase::Medium600Full);
    // The size comes from SelectorSize and not from ChooserSizeOf. Both say 129 by 249, and a
    // change to one needs the same change to the other.
    m_panel4->setGeometry(p.left, p.top, SelectorSize.width, SelectorSize.height);
    m_controls[size_t(ChooserControl::Panel4)] = m_panel4;

    m_shape1 = new QWidget(m_panel4);
    m_shape1->setObjectName(QStringLiteral("Shape1"));
    m_shape1->setGeometry(Shape1Area.left, Shape1Area.top, Shape1Area.width, Shape1Area.height);
    // Tracking lets the chooser's event filter see moves over this area with no button held. Being
    // made first, the area lies beneath the bands and receives only what falls beside them.
    m_shape1->setMouseTracking(true);
    m_shape1->installEventFilter(this);
    auto* shape2
        = new widgets::PictureView(m_panel4, QStringLiteral("Shape2"), PaintSelectorOutline);
    shape2->setGeometry(Shape2Area.left, Shape2Area.top, Shape2Area.width, Shape2Area.height);
    // The outline is slightly wider than the bands, and this lets the pointer reach Shape1 through
    // its margin.
    shape2->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_label2 = MakeLabel(m_panel4, "Label2", Label2Place.left, Label2Place.top);
    m_label2->setFont(Font(8));
    SetTextColour(m_label2, QColor(0xC0, 0xC0, 0xC0));
    m_label2->setAlignment(Qt::AlignCenter);
    // Widening by 20 on both sides leaves the centre where it was, at 78.5, and gives longer
    // translations room: the label now runs from 32 to 125.
    m_label2->setGeometry(Label2Place.left - 20, Label2Place.top - 4, Label2Size.width + 40, 16);
    // Band 20 is created last and lies on top where it touches band 19.
    for (int level = 1; level <= 20; ++level)
        m_bands[size_t(level - 1)] = new SelectorBand(m_panel4, *this, level);
}

} // namespace sumstack::ui
