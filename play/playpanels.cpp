#include "play/playpanels.h"

#include "play/widgets/colour.h"
#include "play/widgets/fonts.h"
#include "play/widgets/panel.h"

#include <QPushButton>

namespace sumstack {

namespace {

    QString FromUtf8(std::string_view text)
    {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
}

PlayPanels::PlayPanels(const PanelList& panels, QPushButton& pauseButton)
    : m_panels(panels)
    , m_pause(pauseButton)
{
}

Panel* PlayPanels::PanelOf(Control control) const
{
    const auto i = static_cast<size_t>(control);
    return i < m_panels.size() ? m_panels[i] : nullptr;
}

QWidget& PlayPanels::WidgetOf(Control control) const
{
    if (Panel* panel = PanelOf(control))
        return *panel;
    return m_pause;
}

void PlayPanels::SetCaption(Control control, std::string_view utf8)
{
    if (Panel* panel = PanelOf(control))
        panel->SetCaption(FromUtf8(utf8));
    else
        m_pause.setText(FromUtf8(utf8));
}

std::string PlayPanels::Caption(Control control) const
{
    const Panel* panel = PanelOf(control);
    return (panel ? panel->Caption() : m_pause.text()).toStdString();
}

void PlayPanels::SetColour(Control control, Rgb background)
{
    if (Panel* panel = PanelOf(control)) {
        panel->SetColour(ToQColor(background));
        return;
    }
    QPalette colours = m_pause.palette();
    colours.setColor(QPalette::Button, ToQColor(background));
    m_pause.setPalette(colours);
}

void PlayPanels::SetFontColour(Control control, Rgb colour)
{
    if (Panel* panel = PanelOf(control)) {
        panel->SetFontColour(ToQColor(colour));
        return;
    }
    QPalette colours = m_pause.palette();
    colours.setColor(QPalette::ButtonText, ToQColor(colour));
    m_pause.setPalette(colours);
}

void PlayPanels::SetFontSize(Control control, int pointSize)
{
    QWidget& widget = WidgetOf(control);
    QFont font = widget.font();
    font.setPixelSize(PixelSizeForPoints(pointSize));
    widget.setFont(font);
}

void PlayPanels::SetVisible(Control control, bool visible) { WidgetOf(control).setVisible(visible); }

} // namespace sumstack
