// Keys, mouse buttons and the three buttons of the play window. Every handler only sets
// flags, captions and the instructions panel's visibility, and ends with the focus back
// on the focus holder.

#include "play/instructionspanel.h"
#include "play/playkeys.h"
#include "play/playwindow.h"
#include "widgets/keyboardmap.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace sumstack::play {

void PlayWindow::WireButtons()
{
    // A button acts when it is pressed, by the mouse or by its Alt accelerator, once per
    // press; its click that follows on release is not used. The instructions panel's small
    // X acts on its click, pressed and released on it, so a press slid off it does nothing.
    connect(ButtonAt(PlayControl::BitBtn1), &QPushButton::pressed, this, &PlayWindow::BitBtn1Click);
    connect(ButtonAt(PlayControl::BitBtn2), &QPushButton::pressed, this, &PlayWindow::BitBtn2Click);
    connect(ButtonAt(PlayControl::BitBtn3), &QPushButton::pressed, this, &PlayWindow::BitBtn3Click);
    connect(ButtonAt(PlayControl::BitBtn4), &QPushButton::pressed, this, &PlayWindow::BitBtn2Click);
    connect(Instructions()->CloseButton(), &QPushButton::clicked, this, &PlayWindow::BitBtn5Click);
}

bool PlayWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Key preview: the window handles every press before the focused control, and
        // the press goes no further, so it is handled exactly once.
        // The letters work by their place on the keyboard, whatever group is active.
        auto* key = static_cast<QKeyEvent*>(event);
        key->accept();
        const widgets::PlacedKey placed = widgets::KeyByPlace(*key);
        FormKeyDown(placed.key);
        FormKeyPress(placed.text);
        return true;
    }
    case QEvent::KeyRelease:
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return HandleMouse(widget, event);
    case QEvent::WindowDeactivate:
        // Sent to the window and passed on to each of its controls; act once.
        if (widget == this)
            FormDeactivate();
        return false;
    default:
        return false;
    }
}

void PlayWindow::FormKeyDown(int key)
{
    const KeyAction action = KeyDownAction(key, m_state.language);
    if (action == KeyAction::Ignore)
        return;
    if (m_state.screenClass.height < 600)
        Instructions()->hide();
    switch (action) {
    case KeyAction::TogglePause:
        TogglePause();
        break;
    case KeyAction::RequestExit:
        RequestExit();
        break;
    case KeyAction::Left:
        m_state.keys.left = 1;
        break;
    case KeyAction::Right:
        m_state.keys.right = 1;
        break;
    case KeyAction::Drop:
        m_state.keys.drop = 1;
        break;
    case KeyAction::Escape:
        m_state.keys.escape = 1;
        break;
    case KeyAction::Other:
        m_state.paused = 0;
        if (!GameOver())
            SetPauseCaption();
        m_state.keys.other = 1;
        break;
    case KeyAction::Nothing:
    case KeyAction::Ignore:
        break;
    }
    CheckGameOverMark();
    FocusHolder();
}

void PlayWindow::FormKeyPress(const QString& text)
{
    if (!TogglesInstructions(text))
        return;
    ToggleInstructions();
    FocusHolder();
}

bool PlayWindow::HandleMouse(QWidget* control, QEvent* event)
{
    if (qobject_cast<QPushButton*>(control))
        return false; // buttons act on their own press
    auto* mouse = static_cast<QMouseEvent*>(event);
    mouse->accept();
    const bool clickable = control == this || control == m_image2
        || control == ImageAt(PlayControl::Image3) || control == Instructions();
    if (event->type() == QEvent::MouseButtonRelease) {
        const bool click = mouse->button() == Qt::LeftButton && control == m_pressedOn
            && control->rect().contains(mouse->position().toPoint());
        m_pressedOn = nullptr;
        if (click)
            ControlClick();
        return true;
    }
    ControlMouseDown(control, mouse->button());
    // A double click's second press sets its flag but starts no click.
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
        m_pressedOn = clickable ? control : nullptr;
    return true;
}

void PlayWindow::ControlMouseDown(QWidget* control, Qt::MouseButton button)
{
    const std::array<QWidget*, 12> flagged { this, ImageAt(PlayControl::Image1), m_image2,
        ImageAt(PlayControl::Image3), ImageAt(PlayControl::Image7), ImageAt(PlayControl::Image13),
        PanelAt(PlayControl::Panel3), Instructions(), PanelAt(PlayControl::Panel5),
        PanelAt(PlayControl::Panel6), PanelAt(PlayControl::Panel7), PanelAt(PlayControl::Panel8) };
    if (std::find(flagged.begin(), flagged.end(), control) == flagged.end())
        return;
    if (button == Qt::LeftButton)
        m_state.keys.left = 1;
    else if (button == Qt::RightButton)
        m_state.keys.right = 1;
    else if (button == Qt::MiddleButton)
        m_state.keys.drop = 1;
}

void PlayWindow::ControlClick()
{
    if (m_state.screenClass.height < 600)
        Instructions()->hide();
    m_state.paused = 0;
    if (!GameOver())
        SetPauseCaption();
    CheckGameOverMark();
    FocusHolder();
}

void PlayWindow::BitBtn1Click()
{
    TogglePause();
    FocusHolder();
}

void PlayWindow::BitBtn2Click()
{
    RequestExit();
    FocusHolder();
}

void PlayWindow::BitBtn3Click()
{
    ToggleInstructions();
    FocusHolder();
}

void PlayWindow::BitBtn5Click()
{
    Instructions()->hide();
    m_state.paused = 0;
    if (!GameOver())
        SetPauseCaption();
    CheckGameOverMark();
    ProcessMessages();
    FocusHolder();
}

} // namespace sumstack::play
