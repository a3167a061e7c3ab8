#pragma once

#include "engine/core/appstate.h"
#include "info/infolayout.h"
#include "info/infotexts.h"
#include "widgets/framefitter.h"

#include <QRect>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QScrollArea;

namespace sumstack::widgets {
class CanvasView;
}

namespace sumstack::info {

// The information window TForm2: a bar of page buttons over a page area of text lines,
// with example pictures on the rule pages and key help on the Game Instructions page.
// Showing it lays it out for the screen class and mode, sets the captions and builds the
// About page; a page button's click or focus builds its page. Escape, Back and the small
// X hide it. It has no border of its own; the main menu gives it one in partial screen.
class InfoWindow : public QWidget {
    Q_OBJECT
public:
    explicit InfoWindow(AppState& state, QWidget* parent = nullptr);
    ~InfoWindow() override;

    // Sizes and places the window as the main menu shows it (the main menu's outer
    // rectangle counts in the 1024x768 class), shows it and brings it to the front.
    void ShowInfoWindow(const QRect& mainMenu);
    // As a click on the page's button.
    void SelectPage(InfoPage page);
    InfoPage CurrentPage() const { return m_page; }

    // The controls, named as the window's, for tests.
    QLabel* Line(int number) const { return m_lines.at(number - 1); } // Label1..Label32
    QLabel* KeyCaption(int number) const { return m_keyLabels.at(number - 35); } // 35..37
    QPushButton* Button(BarButton button) const { return m_bar.at(int(button)); }
    QPushButton* CloseX() const { return m_bitBtn5; }
    QWidget* FigureWidget(Figure figure) const { return m_figures.at(int(figure)); }
    QWidget* PageArea() const { return m_panel1; }
    QWidget* ButtonBar() const { return m_panel3; }
    QWidget* KeyHelpPanel() const { return m_panel2; }
    QScrollArea* Scroller() const { return m_scroll; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void BuildBar(QWidget* content);
    void BuildPageArea(QWidget* content);
    void BuildFigures();
    void BuildKeyHelp();
    void PaintPictures();

    // Show sequence and page building, named as the window's routines.
    void FormShow();
    void LayOutInfoWindow();
    void ApplyButtonCaptions();
    void ShowInfoPage(InfoPage page);
    void FillLines(InfoPage page);
    void ShowFigures(InfoPage page);
    void Hide();

    AppState& m_state;
    widgets::FrameFitter m_frameFit { *this }; // partial mode
    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    QWidget* m_panel3 = nullptr;
    QWidget* m_panel1 = nullptr;
    QWidget* m_panel2 = nullptr;
    QPushButton* m_bitBtn5 = nullptr;
    std::array<QPushButton*, BarButtonCount> m_bar {};
    std::array<QLabel*, 32> m_lines {};
    std::array<QLabel*, 3> m_keyLabels {};
    std::array<QWidget*, FigureCount> m_figures {};
    std::array<widgets::CanvasView*, 4> m_keyImages {}; // Image5..Image8
    InfoPage m_page = InfoPage::About;
    bool m_building = false; // a page gives its button the focus; that is no new choice
};

} // namespace sumstack::info
