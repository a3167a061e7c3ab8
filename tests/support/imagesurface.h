#pragma once

#include "engine/core/appstate.h"
#include "engine/core/music.h"
#include "engine/core/panels.h"
#include "engine/core/wellcanvas.h"
#include "widgets/imagecanvas.h"

#include <map>
#include <string>
#include <vector>

namespace sumstack::testing {

using namespace sumstack::engine;
using namespace sumstack::widgets;

// What the engine last did to one captioned control.
struct ControlState {
    std::string caption;
    Rgb colour {};
    Rgb fontColour {};
    int fontSize = 0; // 0 while never set
    bool visible = false;
    int captionChanges = 0;
};

// One text as the engine asked for it, with its style.
struct DrawnText {
    Canvas canvas = Canvas::Well;
    int x = 0;
    int y = 0;
    std::string text;
    std::string family;
    int pointSize = 0;
    bool bold = false;
    Rgb colour {};
};

enum class MusicCall { Play, Stop, Rewind };

// The play window's canvas, panels and music without a window: the well and the next box
// are QImages, and every caption, colour, font, visibility and music call is recorded for
// the test to read back. Requires a QGuiApplication (texts need fonts).
class ImageSurface : public WellCanvas, public Panels, public engine::Music {
public:
    // The well image gets the size of the geometry case of the screen class and mode, the
    // next box 73 x 65; both start black.
    explicit ImageSurface(ScreenClass screenClass = {}, ScreenMode mode = ScreenMode::Partial,
        qreal devicePixelRatio = 1.0);

    // Resizes and clears both images; the recorded controls and calls are kept.
    void Resize(ScreenClass screenClass, ScreenMode mode, qreal devicePixelRatio = 1.0);

    ImageCanvas& CanvasOf(Canvas canvas) { return canvas == Canvas::Well ? m_well : m_next; }
    const ImageCanvas& CanvasOf(Canvas canvas) const
    {
        return canvas == Canvas::Well ? m_well : m_next;
    }
    const QImage& WellImage() const { return m_well.Image(); }
    const QImage& NextImage() const { return m_next.Image(); }

    // The colour of a logical pixel (the top-left device pixel of its block); black outside.
    Rgb Pixel(Canvas canvas, int x, int y) const;
    Rgb WellPixel(int x, int y) const { return Pixel(Canvas::Well, x, y); }
    Rgb NextPixel(int x, int y) const { return Pixel(Canvas::Next, x, y); }
    // The colour of one device pixel; black outside.
    Rgb DevicePixel(Canvas canvas, int x, int y) const;

    const ControlState& State(Control control) const;
    Rgb Colour(Control control) const { return State(control).colour; }
    Rgb FontColour(Control control) const { return State(control).fontColour; }
    int FontSize(Control control) const { return State(control).fontSize; }
    bool Visible(Control control) const { return State(control).visible; }

    const std::vector<DrawnText>& Texts() const { return m_texts; }
    void ClearTexts() { m_texts.clear(); }
    int FillRectCount() const { return m_fillRects; }
    int FillPolygonCount() const { return m_fillPolygons; }

    const std::vector<MusicCall>& MusicCalls() const { return m_music; }
    int MusicCount(MusicCall call) const;

    // WellCanvas
    void FillRect(Canvas canvas, int x0, int y0, int x1, int y1, Rgb colour) override;
    void FillPolygon(Canvas canvas, std::span<const Point> points, Rgb colour) override;
    void DrawText(
        Canvas canvas, int x, int y, std::string_view utf8, const TextStyle& style) override;
    // Panels
    void SetCaption(Control control, std::string_view utf8) override;
    std::string Caption(Control control) const override { return State(control).caption; }
    void SetColour(Control control, Rgb background) override;
    void SetFontColour(Control control, Rgb colour) override;
    void SetFontSize(Control control, int pointSize) override;
    void SetVisible(Control control, bool visible) override;
    int GameOverMark() const override { return m_gameOverMark; }
    void SetGameOverMark(int mark) override { m_gameOverMark = mark; }
    // Music
    void Play() override { m_music.push_back(MusicCall::Play); }
    void Stop() override { m_music.push_back(MusicCall::Stop); }
    void Rewind() override { m_music.push_back(MusicCall::Rewind); }

private:
    ImageCanvas m_well;
    ImageCanvas m_next;
    std::map<Control, ControlState> m_controls;
    std::vector<DrawnText> m_texts;
    std::vector<MusicCall> m_music;
    int m_fillRects = 0;
    int m_fillPolygons = 0;
    int m_gameOverMark = 0;
};

} // namespace sumstack::testing
