#pragma once

#include <QObject>
#include <QTimer>

namespace sumstack::app {

// Stops the text caret blinking once the player has left the keyboard and mouse alone for a
// while, so that a window waiting with an edit field (the level chooser, a new high-score
// name) makes no wake-ups at all: the caret then stands still and shown, as on desktops
// that time their caret blink out. The next key press, click or focus change starts the
// blinking again at the desktop's own rate. One per application; it watches every object.
class CaretRest : public QObject {
    Q_OBJECT
public:
    explicit CaretRest(int restAfterMs = 10000, QObject* parent = nullptr);
    ~CaretRest() override;

    // Whether the caret is held still now.
    bool Resting() const { return m_resting; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rest();
    void Wake();

    QTimer m_rest;
    int m_flashMs;
    bool m_resting = false;
};

} // namespace sumstack::app
