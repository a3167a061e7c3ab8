#pragma once

#include <QPainter>
#include <QWidget>

#include <functional>

namespace sumstack::scores {

// An image control whose picture is painted afresh at every paint, at the screen's device
// pixel ratio, by the function it is given.
class Picture : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, QSize)>;

    Picture(QWidget* parent, const QString& name, Painter painter)
        : QWidget(parent)
        , m_painter(std::move(painter))
    {
        setObjectName(name);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void SetPainter(Painter painter)
    {
        m_painter = std::move(painter);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (m_painter)
            m_painter(painter, size());
    }

private:
    Painter m_painter;
};

} // namespace sumstack::scores
