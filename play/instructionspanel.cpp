/*
 * Builds the instructions panel once and then refills it for an operation, a language and a colour
 * scheme. The constructor places the labels, the key pictures, the four example canvases and the
 * close button. Fill picks one example, has PaintExample redraw it, shows the panel and sets the
 * captions from the operation's table. An operation becomes an array index by subtracting one, so
 * it has to pass ValidOperation first.
 */
#include "play/instructionspanel.h"

#include "engine/render/wellrenderer.h"
#include "play/instructiontexts.h"
#include "widgets/picture.h"

#include <QPainter>
#include <QPainterPath>

namespace sumstack::play {

namespace {
    struct LabelPlace {
        int left;
        int top;
    };
    // Index i belongs to Label(i + 1). Labels 4 to 6 sit beside the key pictures and Label10
    // beside the example stack: the stack covers columns 84 to 108 and the label starts at 120.
    constexpr std::array<LabelPlace, 14> LabelPlaces { { { 12, 4 }, { 12, 28 }, { 12, 48 },
        { 40, 72 }, { 136, 72 }, { 40, 96 }, { 12, 128 }, { 12, 148 }, { 12, 192 }, { 120, 192 },
        { 12, 236 }, { 12, 256 }, { 12, 276 }, { 12, 296 } } };

    // The example stacks, top cube first: 10 = 6 + 4, 1 = 4 - 3, 12 = 4 x 3, 4 = 12 : 3.
    constexpr std::array<std::array<int, 3>, 4> ExampleNumbers { {
        { 10, 6, 4 },
        { 1, 4, 3 },
        { 12, 4, 3 },
        { 4, 12, 3 },
    } };
    constexpr std::array<const char*, 4> ExampleNames { "Image11", "Image17", "Image18",
        "Image19" };
    constexpr int ExampleWidth = 25;
    constexpr int ExampleHeight = 61;

    // Operation 0 would give the index size_t(0) - 1, which wraps round to a huge number.
    bool ValidOperation(Operation operation)
    {
        const int op = static_cast<int>(operation);
        return op >= 1 && op <= 4;
    }

    // A picture of an arrow key of the keyboard, pointing left, right or down.
    enum class Arrow { Left, Right, Down };
    widgets::PictureFunction KeyPicture(Arrow direction)
    {
        // The direction is captured by value because the picture is painted after KeyPicture has
        // returned.
        return [direction](QPainter& painter, const QRectF& area) {
            // Half a pixel inwards puts the one-pixel outline on pixel centres and keeps it inside
            // the area.
            const QRectF key = area.adjusted(0.5, 0.5, -0.5, -0.5);
            painter.setPen(QColor(0x60, 0x60, 0x60));
            painter.setBrush(QColor(0xE8, 0xE8, 0xE8));
            painter.drawRoundedRect(key, 3, 3);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            // An arrow pointing right around the origin, turned to its direction.
            QPainterPath arrow;
            arrow.moveTo(6, 0);
            arrow.lineTo(0, -5);
            arrow.lineTo(0, -2);
            arrow.lineTo(-6, -2);
            arrow.lineTo(-6, 2);
            arrow.lineTo(0, 2);
            arrow.lineTo(0, 5);
            arrow.closeSubpath();
            painter.translate(key.center());
            // Qt's y axis points down, so a turn of 90 degrees is clockwise and takes the
            // right-pointing arrow to down.
            painter.rotate(direction == Arrow::Left ? 180 : direction == Arrow::Down ? 90 : 0);
            painter.drawPath(arrow);
        };
    }

} // namespace

InstructionsPanel::InstructionsPanel(QWidget* parent)
    : widgets::Panel(parent, QStringLiteral("Panel4"))
{
    SetColour(QColor(0xFF, 0xFF, 0xDD));
    SetBevel(Bevel::Lowered);
    for (size_t i = 0; i < m_labels.size(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setTextFormat(Qt::PlainText);
        label->move(LabelPlaces[i].left, LabelPlaces[i].top);
        // The longest lines need the narrow face to fit the panel's 191 inner pixels.
        label->setFont(
            i == 0 ? widgets::PixelFont("MS Sans Serif", 13, true) : widgets::NarrowFont(10));
        m_labels[i] = label;
    }
    (new widgets::PictureView(this, QStringLiteral("Image4"), KeyPicture(Arrow::Left)))
        ->setGeometry(12, 68, 25, 21);
    (new widgets::PictureView(this, QStringLiteral("Image9"), KeyPicture(Arrow::Right)))
        ->setGeometry(108, 68, 21, 21);
    (new widgets::PictureView(this, QStringLiteral("Image10"), KeyPicture(Arrow::Down)))
        ->setGeometry(12, 92, 21, 25);
    for (size_t i = 0; i < m_examples.size(); ++i) {
        m_examples[i] = new widgets::CanvasView(this, QString::fromLatin1(ExampleNames[i]));
        // The four examples share one spot, so Fill has to leave just one of them visible.
        m_examples[i]->setGeometry(84, 168, ExampleWidth, ExampleHeight);
    }
    m_bitBtn5 = new QPushButton(QStringLiteral("X"), this);
    m_bitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    m_bitBtn5->setGeometry(185, 1, 19, 17);
    m_bitBtn5->setFont(widgets::PixelFont("Small Fonts", 9, true));
    // A click on the button leaves the keyboard focus where it was.
    m_bitBtn5->setFocusPolicy(Qt::NoFocus);
}

widgets::CanvasView* InstructionsPanel::Example(Operation operation) const
{
    return ValidOperation(operation) ? m_examples[size_t(operation) - 1] : nullptr;
}

void InstructionsPanel::Fill(Operation operation, Language language, ColourScheme scheme)
{
    // Past this check the index lies in 0..3 and InstructionTableFor returns a table, which is
    // dereferenced below without a test.
    if (!ValidOperation(operation))
        return;
    for (size_t i = 0; i < m_examples.size(); ++i)
        m_examples[i]->setVisible(i == size_t(operation) - 1);
    PaintExample(Example(operation), operation, scheme);
    show();
    raise();
    // In a language outside the four the labels keep what they show.
    const InstructionTable& table = *InstructionTableFor(operation);
    for (size_t i = 0; i < m_labels.size(); ++i) {
        const auto text = TextFor(table[i], language);
        if (!text)
            return;
        m_labels[i]->setText(QString::fromUtf8(text->data(), qsizetype(text->size())));
        // The labels were placed without a size, so each has to grow or shrink to its new text. A
        // long text is not wrapped.
        m_labels[i]->adjustSize();
    }
}

// Repaints the whole stack on each call, since the plate colours depend on the scheme. Expects an
// operation that Fill has already checked.
void InstructionsPanel::PaintExample(
    widgets::CanvasView* view, Operation operation, ColourScheme scheme)
{
    view->ResizeCanvas(ExampleWidth, ExampleHeight);
    widgets::ImageCanvas& canvas = view->Canvas();
    // The cube texts of the smallest well, whose cells are nearest to these plates.
    const ScreenClass smallest { 480, 640 };
    const std::array<int, 3>& numbers = ExampleNumbers[size_t(operation) - 1];
    for (int i = 0; i < 3; ++i) {
        const int value = numbers[size_t(i)];
        const int y0 = i * 20;
        // The plates cover rows 0 to 19, 20 to 39 and 40 to 60; the last one takes the extra row,
        // so no strip stays unpainted.
        const int y1 = i == 2 ? ExampleHeight - 1 : y0 + 19;
        engine::PaintPlate(canvas, 0, y0, ExampleWidth - 1, y1,
            engine::PlateFor(engine::ColourClass(value), scheme));
        const engine::TextPlace place = engine::CubeTextPlace(value, smallest, ScreenMode::Partial);
        canvas.DrawText(place.dx, y0 + place.dy, engine::CubeText(value),
            engine::TextStyle { "Verdana", place.pointSize, true, Rgb {} });
    }
    view->update();
}

} // namespace sumstack::play
