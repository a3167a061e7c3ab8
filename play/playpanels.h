#pragma once

#include "engine/core/panels.h"

#include <array>

class QPushButton;
class QWidget;

namespace sumstack::widgets {
class Panel;
}

namespace sumstack::play {

// The play window's captioned controls as the engine writes them: seven panels and labels
// and the Pause button, which also carries the game-over tag.
class PlayPanels final : public engine::Panels {
public:
    // The panels in the order of Control, from LevelPanel to GameOverLabel.
    using PanelList = std::array<widgets::Panel*, 7>;
    PlayPanels(const PanelList& panels, QPushButton& pauseButton);

    void SetCaption(engine::Control control, std::string_view utf8) override;
    std::string Caption(engine::Control control) const override;
    void SetColour(engine::Control control, Rgb background) override;
    void SetFontColour(engine::Control control, Rgb colour) override;
    void SetFontSize(engine::Control control, int pointSize) override;
    void SetVisible(engine::Control control, bool visible) override;
    int GameOverMark() const override { return m_gameOverMark; }
    void SetGameOverMark(int mark) override { m_gameOverMark = mark; }

    bool GameOver() const { return m_gameOverMark == engine::GameOverTag; }

private:
    // Null for the Pause button.
    widgets::Panel* PanelOf(engine::Control control) const;
    QWidget& WidgetOf(engine::Control control) const;

    PanelList m_panels;
    QPushButton& m_pause;
    int m_gameOverMark = 0;
};

} // namespace sumstack::play
