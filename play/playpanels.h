#pragma once

#include "engine/core/panels.h"

#include <array>

class QPushButton;
class QWidget;

namespace sumstack {

class Panel;

// The play window's captioned controls as the engine writes them: seven panels and labels
// and the Pause button, which also carries the game-over tag.
class PlayPanels final : public Panels {
public:
    // The panels in the order of Control, from LevelPanel to GameOverLabel.
    using PanelList = std::array<Panel*, 7>;
    PlayPanels(const PanelList& panels, QPushButton& pauseButton);

    void SetCaption(Control control, std::string_view utf8) override;
    std::string Caption(Control control) const override;
    void SetColour(Control control, Rgb background) override;
    void SetFontColour(Control control, Rgb colour) override;
    void SetFontSize(Control control, int pointSize) override;
    void SetVisible(Control control, bool visible) override;
    int GameOverMark() const override { return m_gameOverMark; }
    void SetGameOverMark(int mark) override { m_gameOverMark = mark; }

    bool GameOver() const { return m_gameOverMark == GameOverTag; }

private:
    // Null for the Pause button.
    Panel* PanelOf(Control control) const;
    QWidget& WidgetOf(Control control) const;

    PanelList m_panels;
    QPushButton& m_pause;
    int m_gameOverMark = 0;
};

} // namespace sumstack
