/*
 * Draws rectangles, polygons and texts into a QImage, in logical pixels that the image's device
 * pixel ratio maps to device pixels. Resize has to come first, since the drawing calls do nothing
 * while the image is null. Polygons are first turned into a mask of logical pixels and then filled
 * as horizontal runs. Beside the image, m_texts records the strings drawn and the rectangles their
 * ink covers; Resize, FillRect and DrawText drop entries as the picture changes, while FillPolygon
 * leaves the list alone.
 */
#include "widgets/imagecanvas.h"

#include "widgets/colour.h"
#include "widgets/fonts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sumstack::widgets {

namespace {

    // Painting is aliased, so every logical pixel is one solid block of device pixels.
    void Prepare(QPainter& painter)
    {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
    }

    // The logical pixels a polygon covers: those whose top-left corners lie inside it
    // (even-odd rule, left and top edges inside, right and bottom edges outside, as a
    // rectangle from (x0, y0) to (x1, y1) covers x0 .. x1 - 1) and those its one-pixel
    // outline passes through. Working in logical pixels and
    // filling them as rectangles keeps diagonal edges exact at every device pixel ratio,
    // which a scaled pen does not.
    struct PixelMask {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> bits;

        // Takes a position counted from the mask's own corner, whereas Set takes the canvas
        // coordinates and subtracts left and top itself. Neither checks its range.
        bool At(int x, int y) const { return bits[size_t(y) * size_t(width) + size_t(x)] != 0; }
        void Set(int x, int y) { bits[size_t(y - top) * size_t(width) + size_t(x - left)] = 1; }
    };

    // Bresenham's line, both ends included, in whole numbers. From (0, 0) to (3, 1) it marks (0,
    // 0), (1, 0), (2, 1) and (3, 1). It never leaves the rectangle spanned by its ends, so a mask
    // that holds both points holds the line.
    void MarkLine(PixelMask& mask, Point a, Point b)
    {
        const int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
        const int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
        int error = dx + dy;
        for (;;) {
            mask.Set(a.x, a.y);
            if (a.x == b.x && a.y == b.y)
                return;
            // Taken once before both tests, so that a single pass can step in x and y together,
            // which makes a diagonal step.
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                a.x += sx;
            }
            if (twice <= dx) {
                error += dx;
                a.y += sy;
            }
        }
    }

    // Needs at least one point, because the extremes are dereferenced at once; FillPolygon checks
    // that.
    PixelMask RasterisePolygon(std::span<const Point> points)
    {
        auto [minX, maxX] = std::minmax_element(
            points.begin(), points.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
        auto [minY, maxY] = std::minmax_element(
            points.begin(), points.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
        // The extra one makes room for the outline on the right and bottom edges: corners from 0
        // to 4 need five columns.
        PixelMask mask { minX->x, minY->y, maxX->x - minX->x + 1, maxY->y - minY->y + 1, {} };
        mask.bits.assign(size_t(mask.width) * size_t(mask.height), 0);
        const size_t n = points.size();
        std::vector<double> crossings;
        for (int y = mask.top; y < mask.top + mask.height; ++y) {
            crossings.clear();
            for (size_t i = 0; i < n; ++i) {
                const Point& a = points[i];
                const Point& b = points[(i + 1) % n];
                // An edge counts for its upper end but not its lower one: from y = 0 to 4 it is
                // crossed in rows 0 to 3. Horizontal edges drop out, and a corner shared by two
                // edges is not counted twice on the way down, so the crossings pair up.
                if ((a.y <= y) == (b.y <= y))
                    continue;
                crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / double(b.y - a.y));
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
                // Rounding up at both ends keeps the left edge and leaves out the right: crossings
                // at 1.5 and 4 fill pixels 2 and 3. Pixel 4 is added only by the outline.
                const int from = int(std::ceil(crossings[i]));
                const int to = int(std::ceil(crossings[i + 1])) - 1;
                for (int x = std::max(from, mask.left); x <= to && x < mask.left + mask.width; ++x)
                    mask.Set(x, y);
            }
        }
        for (size_t i = 0; i < n; ++i)
            MarkLine(mask, points[i], points[(i + 1) % n]);
        return mask;
    }
}

void ImageCanvas::Resize(int width, int height, qreal devicePixelRatio)
{
    InstallFontSubstitutions();
    m_width = width;
    m_height = height;
    m_texts.clear();
    // Rounded to whole device pixels: a width of 101 at a ratio of 1.5 gives 152.
    const int deviceWidth = static_cast<int>(std::lround(width * devicePixelRatio));
    const int deviceHeight = static_cast<int>(std::lround(height * devicePixelRatio));
    m_image = QImage(deviceWidth, deviceHeight, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_image.fill(Qt::black);
}

void ImageCanvas::FillRect(int x0, int y0, int x1, int y1, Rgb colour)
{
    if (m_image.isNull() || x1 < x0 || y1 < y0)
        return;
    QPainter painter(&m_image);
    Prepare(painter);
    // Both corners belong to the rectangle, so (0, 0) to (9, 9) fills ten by ten pixels and equal
    // corners fill one.
    const QRect area(QPoint(x0, y0), QPoint(x1, y1));
    painter.fillRect(area, ToQColor(colour));
    // A text is forgotten only when its ink is covered completely; one that is partly covered
    // stays in the list.
    std::erase_if(m_texts, [&](const DrawnText& old) { return area.contains(old.ink); });
}

void ImageCanvas::FillPolygon(std::span<const Point> points, Rgb colour)
{
    if (m_image.isNull() || points.empty())
        return;
    const PixelMask mask = RasterisePolygon(points);
    QPainter painter(&m_image);
    Prepare(painter);
    const QColor fill = ToQColor(colour);
    for (int row = 0; row < mask.height; ++row) {
        int x = 0;
        while (x < mask.width) {
            if (!mask.At(x, row)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mask.width && mask.At(x, row))
                ++x;
            // Runs are counted from the mask's corner, so left and top are added back: with left =
            // 10, a run over columns 2 to 4 is filled from x = 12, three wide.
            painter.fillRect(mask.left + start, mask.top + row, x - start, 1, fill);
        }
    }
}

void ImageCanvas::DrawText(int x, int y, std::string_view utf8, const engine::TextStyle& style)
{
    if (m_image.isNull() || utf8.empty())
        return;
    const QString family
        = QString::fromUtf8(style.family.data(), static_cast<qsizetype>(style.family.size()));
    // The Latin-1 bytes are a temporary that lives until the end of this statement, which is
    // enough because PixelFont makes its own string of them. A size of 9 points becomes 12 pixels.
    QFont font
        = PixelFont(family.toLatin1().constData(), PixelSizeForPoints(style.pointSize), style.bold);
    QPainter painter(&m_image);
    Prepare(painter);
    painter.setFont(font);
    painter.setPen(ToQColor(style.colour));
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // The caller's y is the top of the line while Qt draws from the baseline, hence the ascent.
    // The metrics are right only after the font is set on the painter.
    const int baseline = y + painter.fontMetrics().ascent();
    painter.drawText(QPointF(x, baseline), text);
    const QRect ink = painter.fontMetrics().tightBoundingRect(text).translated(x, baseline);
    // Only the texts that can still be seen are kept: one drawn over another replaces it.
    std::erase_if(m_texts, [&](const DrawnText& old) { return old.ink.intersects(ink); });
    // Entries are appended at the end, so the first one is the oldest and makes room when the list
    // is full.
    if (m_texts.size() >= MaxKeptTexts)
        m_texts.erase(m_texts.begin());
    m_texts.push_back({ ink, text });
}

} // namespace sumstack::widgets
