#pragma once

#include "engine/core/appstate.h"

#include <QWidget>

class QLabel;

namespace sumstack::app {

// The splash window TForm5: a small frameless window with the game's picture and
// "Loading....", shown centred while the start-up creates the other windows.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(AppState& state, QWidget* parent = nullptr);

    // Sets Label3 for Language and centres the window on the screen class's area.
    void Prepare();
    QLabel* Label3() const { return m_label3; }
    // Whether the window system shows the window, so that painting it reaches the screen.
    bool Exposed() const;

    static constexpr int DesignWidth = 264;
    static constexpr int DesignHeight = 132;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppState& m_state;
    QLabel* m_label3 = nullptr;
};

} // namespace sumstack::app
