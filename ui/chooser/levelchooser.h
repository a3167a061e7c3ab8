#pragma once

#include "engine/core/appstate.h"
#include "ui/chooser/chooserlayout.h"
#include "ui/menuservices.h"
#include "widgets/framefitter.h"
#include "widgets/navigator.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sumstack::widgets {
class Panel;
class PictureView;
}

namespace sumstack::ui {

class SelectorBand;

// The window that asks for the starting level, typed into a small box or picked on the
// rapid selector's twenty bands. A valid level goes to Level and opens the play window;
// Cancel, Escape, "X" and switching away set Level to 0 and bring the main menu back.
class LevelChooser : public QWidget, public ChooserPreparation {
    Q_OBJECT
public:
    LevelChooser(AppState& state, widgets::Navigator& navigator, MenuSounds& sounds,
        QWidget* parent = nullptr);
    ~LevelChooser() override;

    // The main menu, whose frame and state the partial-screen window takes.
    void SetMainMenu(QWidget* mainMenu) { m_mainMenu = mainMenu; }

    // ChooserPreparation
    void ApplyChooserTexts() override;
    void LayoutChooser() override;
    void SetChooserColours(Rgb window, std::optional<Rgb> howToPlay) override;
    void SetExample(Operation operation) override;
    void PaintChooserFrame(int left, int top, int right, int bottom) override;

    // 1 shown and waiting, 2 a level was accepted.
    int ChooserState() const { return m_chooserState; }

    // Handlers the selector's bands call.
    void BandMouseMove(int level);
    void BandClick(int level);
    void Shape1MouseMove();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void BuildHowToPlayPanel();
    void BuildSelector();
    QPushButton* MakeButton(const char* name, ChooserControl control);
    QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top);

    void FormCreate();
    void FormShow();
    void FormHide();
    void FormDeactivate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn4Click();
    void Edit1KeyUp();
    void Accept(int level);
    void SetEditColour(const QColor& colour);
    void SetWindowColour(const QColor& colour);

    AppState& m_state;
    widgets::Navigator& m_navigator;
    MenuSounds& m_sounds;
    QPointer<QWidget> m_mainMenu;
    widgets::FrameFitter m_frameFit { *this };
    int m_chooserState = 0;
    bool m_warningHeld = false; // a refusal's warning, kept until the text is edited

    std::array<QWidget*, ChooserControlCount> m_controls {};
    QLabel* m_label1 = nullptr;
    QLabel* m_panel3 = nullptr; // shows the window colour through it
    QLineEdit* m_edit1 = nullptr;
    widgets::Panel* m_panel1 = nullptr;
    QPushButton* m_bitBtn1 = nullptr;
    QPushButton* m_bitBtn2 = nullptr;
    QPushButton* m_bitBtn4 = nullptr;
    QPushButton* m_bitBtn5 = nullptr;

    widgets::Panel* m_panel2 = nullptr; // how to play
    std::optional<QColor> m_howToPlayColour;
    QLabel* m_label4 = nullptr;
    QLabel* m_label5 = nullptr;
    QLabel* m_label8 = nullptr;
    QLabel* m_label3 = nullptr;
    QLabel* m_label6 = nullptr;
    QLabel* m_label7 = nullptr;
    std::array<widgets::PictureView*, 4> m_examples {}; // Image3, Image17, Image18, Image19
    widgets::PictureView* m_image20 = nullptr;
    widgets::PictureView* m_image21 = nullptr;

    QWidget* m_panel4 = nullptr; // the rapid selector, in the window colour
    QLabel* m_label2 = nullptr;
    QWidget* m_shape1 = nullptr;
    std::array<SelectorBand*, 20> m_bands {};

    struct PaintedFrame {
        int left, top, right, bottom;
        Rgb light, dark;
    };
    std::optional<PaintedFrame> m_frame;
};

} // namespace sumstack::ui
