#pragma once

#include "engine/core/wellcanvas.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace sumstack::widgets {

// One drawable image in logical pixels, backed by a QImage at the screen's device pixel
// ratio, so that what the engine paints stays sharp on a high-density screen. Painted
// pixels stay until painted over.
class ImageCanvas {
public:
    // A text drawn since the last resize: where its ink lies, in logical pixels.
    struct DrawnText {
        QRect ink;
        QString text;
    };

    // Sets the logical size and the device pixel ratio, and clears the image to black.
    void Resize(int width, int height, qreal devicePixelRatio = 1.0);

    void FillRect(int x0, int y0, int x1, int y1, Rgb colour); // corners included
    void FillPolygon(std::span<const Point> points, Rgb colour);
    void DrawText(int x, int y, std::string_view utf8, const engine::TextStyle& style);

    const QImage& Image() const { return m_image; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<DrawnText>& Texts() const { return m_texts; }

private:
    QImage m_image;
    std::vector<DrawnText> m_texts;
    static constexpr size_t MaxKeptTexts = 64;
    int m_width = 0;
    int m_height = 0;
};

} // namespace sumstack::widgets
