#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace sumstack::widgets {

// A captioned panel: a coloured rectangle with its caption centred (blanks kept) and an
// optional one-pixel bevel along its outer edge, as the play window's panels look.
class Panel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Lowered };

    explicit Panel(QWidget* parent, const QString& name);

    void SetCaption(const QString& caption);
    QString Caption() const { return m_caption; }
    void SetColour(const QColor& colour);
    QColor Colour() const { return m_colour; }
    void SetFontColour(const QColor& colour);
    QColor FontColour() const { return m_fontColour; }
    void SetBevel(Bevel bevel);
    Bevel OuterBevel() const { return m_bevel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QColor m_colour { 0xC0, 0xC0, 0xC0 };
    QColor m_fontColour { Qt::black };
    Bevel m_bevel = Bevel::Raised;
};

} // namespace sumstack::widgets
