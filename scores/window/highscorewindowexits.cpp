// The ways out of the high-score window, each of which commits a pending name, and the
// keys and the name editor.

#include "scores/window/highscorewindow.h"
#include "scores/window/nameform.h"
#include "scores/window/scorestexts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace sumstack::scores {

void HighScoreWindow::BitBtn1Click()
{
    if (m_book.nameEntryPending == 1 && m_edit1->text().isEmpty()) {
        if (!Ask(LeaveQuestion::YesCancel)) {
            activateWindow();
            m_edit1->setFocus();
            return;
        }
    }
    LeaveScoreWindow();
}

void HighScoreWindow::LeaveScoreWindow()
{
    CommitNameEntry(m_book, m_state.operation, m_edit1->text().toStdString());
    ProcessMessages();
    hide();
    m_edit1->clear();
    m_edit1->hide();
}

void HighScoreWindow::CommitPendingEntry()
{
    if (m_book.nameEntryPending != 1)
        return;
    CommitNameEntry(m_book, m_state.operation, m_edit1->text().toStdString());
    m_book.nameEntryPending = 0;
    m_edit1->clear();
    m_edit1->hide();
}

bool HighScoreWindow::Ask(LeaveQuestion question)
{
    if (!m_ask)
        return true;
    const auto text = ScoresTextFor(ScoresText::LeaveQuestion, m_state.language)
                          .value_or(*ScoresTextFor(ScoresText::LeaveQuestion, Language::English));
    // While the question is open the window, its editor and the pending entry stay as
    // they are; the box becoming the active window is no leaving.
    m_asking = true;
    const bool leave = m_ask(question, QString::fromUtf8(text.data(), qsizetype(text.size())));
    m_asking = false;
    return leave;
}

bool HighScoreWindow::FormCloseQuery()
{
    if (m_book.nameEntryPending != 1)
        return true;
    if (m_edit1->text().isEmpty() && !Ask(LeaveQuestion::OkCancel)) {
        activateWindow();
        m_edit1->setFocus();
        return false;
    }
    LeaveScoreWindow();
    m_book.nameEntryPending = 0;
    return true;
}

void HighScoreWindow::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void HighScoreWindow::FormDeactivate()
{
    if (m_book.nameEntryPending == 1) {
        CommitNameEntry(m_book, m_state.operation, m_edit1->text().toStdString());
        ProcessMessages();
        m_edit1->hide();
        m_book.nameEntryPending = 0;
    }
    hide();
    m_edit1->clear();
}

void HighScoreWindow::FormHide()
{
    // Whatever else hid the window, the new row is kept as its name stands.
    CommitPendingEntry();
    m_navigator.BringMainMenuToFront();
}

void HighScoreWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}

// Only another window of the program counts: switching to another program leaves the
// window as it is, and so do the window's own boxes.
bool HighScoreWindow::AnotherWindowOfOursActive() const
{
    const QWidget* active = QApplication::activeWindow();
    return active && active != this && !isAncestorOf(active) && active->parentWidget() != this;
}

bool HighScoreWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && isVisible() && !m_asking
        && AnotherWindowOfOursActive())
        FormDeactivate();
    return QWidget::event(event);
}

// The form sees the keys before its controls: Escape leaves as X does, Enter as Ok does
// (a focused operation button takes Enter for itself).
bool HighScoreWindow::HandleKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        m_bitBtn4->click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        for (QPushButton* button : m_operationButtons)
            if (button->hasFocus()) {
                button->click();
                return true;
            }
        m_bitBtn1->click();
        return true;
    default:
        return false;
    }
}

bool HighScoreWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void HighScoreWindow::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(event))
        QWidget::keyPressEvent(event);
}

void HighScoreWindow::Edit1Edited(const QString& text)
{
    const NameEdit shown
        = FilterNameEdit({ m_lastEdit, m_lastCursor }, { text, m_edit1->cursorPosition() });
    if (shown.text != text)
        m_edit1->setText(shown.text);
    m_edit1->setCursorPosition(shown.cursor);
    m_lastEdit = shown.text;
    m_lastCursor = shown.cursor;
}

void HighScoreWindow::ProcessMessages()
{
    // Repaints and window moves, not the player's next click: that waits for the loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace sumstack::scores
