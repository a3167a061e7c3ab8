/*
 * Lets the engine set captions, colours, font sizes and visibility by control value, whatever
 * widget stands behind it. PanelOf turns the value into one of seven panels or null, and null
 * means the Pause button, which needs Qt's text and palette calls where a panel has setters of its
 * own. WidgetOf makes the same choice for work that suits both kinds. The widgets are held by
 * pointer and reference, so they must outlive this object.
 */
#include "play/playpanels.h"

#include "widgets/colour.h"
#include "widgets/fonts.h"
#include "widgets/panel.h"

#include <QPushButton>

namespace sumstack::play {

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

widgets::Panel* PlayPanels::PanelOf(engine::Control control) const
{
    const auto i = static_cast<size_t>(control);
    // Values 0 to 6 pick a panel; 7 and up yield null and so end at the Pause button.
    return i < m_panels.size() ? m_panels[i] : nullptr;
}

QWidget& PlayPanels::WidgetOf(engine::Control control) const
{
    if (widgets::Panel* panel = PanelOf(control))
        return *panel;
    return m_pause;
}

void PlayPanels::SetCaption(engine::Control control, std::string_view utf8)
{
    if (widgets::Panel* panel = PanelOf(control))
        panel->SetCaption(FromUtf8(utf8));
    else
        m_pause.setText(FromUtf8(utf8));
}

std::string PlayPanels::Caption(engine::Control control) const
{
    const widgets::Panel* panel = PanelOf(control);
    return (panel ? panel->Caption() : m_pause.text()).toStdString();
}

void PlayPanels::SetColour(engine::Control control, Rgb background)
{
    if (widgets::Panel* panel = PanelOf(control)) {
        panel->SetColour(widgets::ToQColor(background));
        return;
    }
    // palette() is read-only, so a copy is changed and set back, which keeps the button's other
    // colours.
    QPalette colours = m_pause.palette();
    colours.setColor(QPalette::Button, widgets::ToQColor(background));
    m_pause.setPalette(colours);
}

void PlayPanels::SetFontColour(engine::Control control, Rgb colour)
{
    if (widgets::Panel* panel = PanelOf(control)) {
        panel->SetFontColour(widgets::ToQColor(colour));
        return;
    }
    QPalette colours = m_pause.palette();
    colours.setColor(QPalette::ButtonText, widgets::ToQColor(colour));
    m_pause.setPalette(colours);
}

void PlayPanels::SetFontSize(engine::Control control, int pointSize)
{
    QWidget& widget = WidgetOf(control);
    QFont font = widget.font();
    font.setPixelSize(widgets::PixelSizeForPoints(pointSize));
    widget.setFont(font);
}

void PlayPanels::SetVisible(engine::Control control, bool visible)
{
    WidgetOf(control).setVisible(visible);
}

} // namespace sumstack::play
