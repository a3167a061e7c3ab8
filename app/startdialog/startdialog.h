#pragma once

#include "app/startdialog/startdialoghost.h"
#include "engine/core/appstate.h"
#include "engine/core/localisedtext.h"

#include <QIcon>
#include <QWidget>

class QLabel;
class QPushButton;

namespace sumstack::widgets {
class PictureView;
}

namespace sumstack::app {

// The start-up dialog TForm3: the subtitle and the globe, and three buttons that switch
// all sound off (or on again), switch between full and partial screen, and proceed to the
// main menu. Any typed character, Proceed, or another window becoming active closes it;
// closing it lays out the high-score and play windows. It is shown once per run.
class StartDialog : public QWidget {
    Q_OBJECT
public:
    StartDialog(AppState& state, StartDialogHost& host, QWidget* parent = nullptr);

    // Places the dialog as the start-up sequence does for the screen class and mode.
    void Place();
    // Label111 with a notice of the start-up sequence, made visible.
    void ShowNotice(Caption notice);
    // Whether the dialog has been closed (it is not shown again).
    bool Closed() const { return m_closed; }
    // Draws the globe and the buttons' pictures now, at the pixel ratio of the dialog's
    // screen, so that the dialog's first paint only copies them (other ratios are drawn
    // when a screen asks for them).
    void PaintPicturesAhead();

    // The controls, named as the window's, for tests and the session.
    QLabel* Label1() const { return m_label1; }
    QLabel* Label111() const { return m_label111; }
    QLabel* Label6() const { return m_label6; }
    QPushButton* BitBtn1() const { return m_bitBtn1; }
    QPushButton* BitBtn2() const { return m_bitBtn2; }
    QPushButton* BitBtn3() const { return m_bitBtn3; }
    widgets::PictureView* Image2() const { return m_image2; }

    // Handlers, named as the window's.
    void FormShow();
    void FormKeyPress(const QString& text);
    void FormDeactivate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void CloseDialog();
    void ShowInFront();
    void SwitchToFull();
    void SwitchToPartial();

    AppState& m_state;
    StartDialogHost& m_host;
    QLabel* m_label1 = nullptr;
    QLabel* m_label111 = nullptr;
    QLabel* m_label6 = nullptr;
    widgets::PictureView* m_image2 = nullptr;
    QPushButton* m_bitBtn1 = nullptr;
    QPushButton* m_bitBtn2 = nullptr;
    QPushButton* m_bitBtn3 = nullptr;
    // Each picture made once, so that what it has drawn is kept across its uses.
    QIcon m_soundOffIcon; // crossed out: the button switches sound off
    QIcon m_soundOnIcon;
    QIcon m_enlargeIcon;
    QIcon m_reduceIcon;
    QIcon m_doorIcon;
    bool m_closed = false;
    bool m_wasActive = false;
    bool m_switching = false; // the main menu hides and shows: not a deactivation
};

} // namespace sumstack::app
