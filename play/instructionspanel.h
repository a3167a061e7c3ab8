#pragma once

#include "engine/core/appstate.h"
#include "widgets/canvasview.h"
#include "widgets/fonts.h"
#include "widgets/panel.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace sumstack::play {

// The instructions panel (Panel4): how to steer, the stacking rule of the operation with
// an example stack of three cubes, and extra advice, in the current language. Its X
// button (BitBtn5) is handled by the window.
class InstructionsPanel : public widgets::Panel {
    Q_OBJECT
public:
    explicit InstructionsPanel(QWidget* parent);

    // Shows the example of the operation, hides the other three, shows the panel and sets
    // the fourteen captions for the language. An operation outside 1..4 changes nothing;
    // a language outside 1..4 leaves the captions as they were.
    void Fill(Operation operation, Language language, ColourScheme scheme);

    QLabel* Caption(int number) const { return m_labels.at(size_t(number - 1)); } // Label1..14
    // The example stack of an operation: Image11, Image17, Image18, Image19 for 1..4.
    widgets::CanvasView* Example(Operation operation) const;
    QPushButton* CloseButton() const { return m_bitBtn5; }

private:
    void PaintExample(widgets::CanvasView* view, Operation operation, ColourScheme scheme);

    std::array<QLabel*, 14> m_labels {};
    std::array<widgets::CanvasView*, 4> m_examples {};
    QPushButton* m_bitBtn5 = nullptr;
};

} // namespace sumstack::play
