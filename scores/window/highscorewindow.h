#pragma once

#include "engine/core/appstate.h"
#include "layout/layoutcase.h"
#include "scores/scorebook.h"
#include "scores/window/scoreslayout.h"
#include "widgets/framefitter.h"
#include "widgets/navigator.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sumstack::widgets {
class PictureView;
}

namespace sumstack::scores {

// The two forms of the question asked when a new row is left without a name: Yes or
// Cancel when the player leaves with a button or a key, OK or Cancel when the window is
// closed.
enum class LeaveQuestion { YesCancel, OkCancel };

// The high-score window: one table of the score book at a time, in two columns of six
// rows, and the editor in which a player who has just made the list types a name. Every
// show lays the window out for the screen class and mode, and shows the table of
// Operation with the game's result (Level, LevelScore) inserted; with HighScoreSingleTable
// at 0 the four operation buttons switch the table instead. Every way out commits a
// pending name; an empty one becomes "Jan Klaasen" (after a question where the player
// leaves on purpose). Hiding the window brings the main menu to the front.
class HighScoreWindow : public QWidget {
    Q_OBJECT
public:
    HighScoreWindow(
        AppState& state, ScoreBook& book, widgets::Navigator& navigator, QWidget* parent = nullptr);
    ~HighScoreWindow() override;

    // Asks the leave-without-name question in the current language; true for Yes or OK.
    // A modal warning box by default.
    void SetLeaveQuestion(std::function<bool(LeaveQuestion, const QString&)> ask);
    // Shows the warning that the screen became smaller than at start-up. A box by default.
    void SetScreenWarning(std::function<void()> warn);
    // The screen's height now; the primary screen's by default.
    void SetScreenHeight(std::function<int()> height);
    // Silences the speaker when a table is shown.
    void SetNoSound(std::function<void()> noSound);

    // Gives the window its border and frame for the screen class and mode (frameless at
    // 0,0 over the screen, or sizeable at the partial-screen place) and places every
    // control. Changing the border hides a shown window, so call it while hidden.
    void LayOutScoresWindow();
    // Lays the window out, shows it and brings it to the front; the show sequence runs.
    void Open();

    // The operation buttons: shows the table of an operation while browsing.
    void SelectScoreTable(Operation operation);
    // The Ok and X buttons, Enter and Escape.
    void BitBtn1Click();
    // Commits a pending new row with the editor's text, as leaving the window does, and
    // ends the entry; nothing happens without one, so calling it twice is harmless. The
    // program's end runs it before the score tables are saved.
    void CommitPendingEntry();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void BuildTable();
    void BuildButtons();
    void PlaceControls(LayoutCase layoutCase);
    void PlaceWindowFrame();

    // The show sequence and its steps.
    void FormShow();
    void ApplyTexts();
    void SetTitle(Operation operation);
    void ShowSymbolPair(Operation operation);
    void HighlightButton(Operation operation);
    void ShowScoreTable(int16_t level, int16_t score);
    void WarnIfScreenShrank();

    // The ways out.
    void LeaveScoreWindow();
    bool FormCloseQuery();
    void FormDeactivate();
    void FormHide();
    bool AnotherWindowOfOursActive() const;
    bool Ask(LeaveQuestion question);
    bool HandleKey(QKeyEvent* event);
    void Edit1Edited(const QString& text);
    void ProcessMessages();

    AppState& m_state;
    ScoreBook& m_book;
    widgets::Navigator& m_navigator;
    std::function<bool(LeaveQuestion, const QString&)> m_ask;
    std::function<void()> m_warnScreen;
    std::function<int()> m_screenHeight;
    std::function<void()> m_noSound;

    widgets::PictureView* m_image2 = nullptr;
    QLabel* m_panel14 = nullptr;
    widgets::PictureView* m_image6 = nullptr;
    widgets::PictureView* m_image5 = nullptr;
    widgets::PictureView* m_image10 = nullptr;
    std::array<widgets::PictureView*, 8> m_symbols {}; // Image11..Image18
    std::array<QLabel*, 12> m_ranks {}; // Statictext1..12
    std::array<QLabel*, 12> m_names {}; // Panel1..12
    std::array<QLabel*, 12> m_scores {}; // s1..s12
    std::array<QLabel*, 12> m_levels {}; // n1..n12
    std::array<QLabel*, 4> m_heads {}; // Label1..Label4
    QLineEdit* m_edit1 = nullptr;
    QPushButton* m_bitBtn1 = nullptr;
    QPushButton* m_bitBtn4 = nullptr;
    std::array<QPushButton*, 4> m_operationButtons {}; // BitBtn2, 3, 5, 6

    widgets::FrameFitter m_frameFit { *this }; // partial mode
    bool m_asking = false; // a question or warning of the window is open
    QString m_lastEdit; // the editor's text before the player's last change
    int m_lastCursor = 0;
};

} // namespace sumstack::scores
