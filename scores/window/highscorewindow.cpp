/*
 * Runs the show sequence of the high-score window and fills its table. A show made by the program
 * leads to FormShow, which lays out the window, sets colours and texts, chooses between browsing
 * and the single table, and ends in ShowScoreTable. An operation button reaches the same
 * ShowScoreTable through SelectScoreTable. AppState supplies the operation, level and score, and
 * the score book's nameEntryPending decides whether the editor covers a row. The question,
 * warning, screen height and sound are replaceable functions.
 */
#include "scores/window/highscorewindow.h"
#include "scores/window/nameform.h"
#include "scores/window/scorepictures.h"
#include "scores/window/scorestexts.h"
#include "widgets/picture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace sumstack::scores {

namespace {
    QString Q(std::string_view utf8)
    {
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    }

    // Blocks in the box's own event loop until it is answered. Escape or closing the box counts as
    // Cancel, so the result is then false.
    bool AskInBox(QWidget* parent, LeaveQuestion question, const QString& text)
    {
        const auto yes = question == LeaveQuestion::YesCancel ? QMessageBox::Yes : QMessageBox::Ok;
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), text,
            yes | QMessageBox::Cancel, parent);
        box.setDefaultButton(yes);
        return box.exec() == yes;
    }

    // Returns 0 when the application has no primary screen.
    int PrimaryScreenHeight()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->size().height() : 0;
    }

    const QColor Navy(0x00, 0x00, 0x80);
}

HighScoreWindow::HighScoreWindow(
    AppState& state, ScoreBook& book, widgets::Navigator& navigator, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
    , m_book(book)
    , m_navigator(navigator)
    , m_ask([this](LeaveQuestion q, const QString& text) { return AskInBox(this, q, text); })
    , m_warnScreen([this] {
        QMessageBox box(QMessageBox::NoIcon, Q(ScreenChangedCaption), Q(ScreenChangedText),
            QMessageBox::Ok, this);
        box.exec();
    })
    , m_screenHeight(PrimaryScreenHeight)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    BuildControls();
    // BuildControls has to run first, as it creates m_image2. The painter reads the mode and
    // colour scheme each time it paints, so an update() is enough after either changes.
    m_image2->SetPicture(BySize([this](QPainter& painter, QSize size) {
        if (m_state.screenMode == ScreenMode::Full)
            PaintFullScreenFrame(painter, size, m_state.colourScheme);
        else
            painter.fillRect(QRect(QPoint(0, 0), size), QColor::fromRgb(DarkRed));
    }));
    // The splash stays in front while the windows are created.
    m_navigator.BringSplashToFront();
}

HighScoreWindow::~HighScoreWindow() = default;

void HighScoreWindow::SetLeaveQuestion(std::function<bool(LeaveQuestion, const QString&)> ask)
{
    // With an empty function, Ask skips the question and answers true.
    m_ask = std::move(ask);
}
void HighScoreWindow::SetScreenWarning(std::function<void()> warn)
{
    m_warnScreen = std::move(warn);
}
void HighScoreWindow::SetScreenHeight(std::function<int()> height)
{
    m_screenHeight = std::move(height);
}
void HighScoreWindow::SetNoSound(std::function<void()> noSound) { m_noSound = std::move(noSound); }

void HighScoreWindow::Open()
{
    // Laid out before show() because PlaceWindowFrame changes the border only while the window is
    // hidden.
    LayOutScoresWindow();
    show();
    raise();
    activateWindow();
}

void HighScoreWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window
    // returns. They must not run the sequence again, which would call InsertScore a second time.
    if (!event->spontaneous())
        FormShow();
}

void HighScoreWindow::FormShow()
{
    QPalette palette = m_edit1->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(Edit1Colour(m_state.colourScheme)));
    palette.setColor(QPalette::Text, QColor(0xFF, 0xFF, 0x00));
    m_edit1->setPalette(palette);
    LayOutScoresWindow();
    m_image2->update();
    m_image10->update();
    ApplyTexts();
    // Any value but 1 means browsing. The game's level and score are then replaced by 1 and 0, the
    // same pair SelectScoreTable passes, so no result of a game goes to InsertScore.
    const bool browsing = m_state.highScoreSingleTable != 1;
    if (browsing) {
        m_state.level = 1;
        m_state.levelScore = 0;
        HighlightButton(m_state.operation);
    }
    for (QPushButton* button : m_operationButtons)
        button->setVisible(browsing);
    ShowSymbolPair(m_state.operation);
    ShowScoreTable(m_state.level, m_state.levelScore);
    // The warning waits until the window stands, with its table shown behind the box.
    if (m_screenHeight && m_screenHeight() < m_state.screenClass.height)
        QMetaObject::invokeMethod(this, &HighScoreWindow::WarnIfScreenShrank, Qt::QueuedConnection);
}

void HighScoreWindow::WarnIfScreenShrank()
{
    // The call was queued, so the window may have been hidden in the meantime.
    if (!isVisible() || !m_warnScreen)
        return;
    // While this is set, event() does not take a deactivation as leaving, so the pending name is
    // not committed behind the box.
    m_asking = true;
    m_warnScreen();
    m_asking = false;
    // The box took the focus, and the player should be able to go on typing the name.
    if (m_book.nameEntryPending == 1)
        m_edit1->setFocus();
}

void HighScoreWindow::ApplyTexts()
{
    const auto set = [this](QPushButton* button, ScoresText text) {
        // Without a literal for the language, the button keeps the caption it has.
        if (const auto literal = ScoresTextFor(text, m_state.language))
            button->setText(Q(*literal));
    };
    set(m_bitBtn1, ScoresText::BitBtn1);
    set(m_operationButtons[0], ScoresText::BitBtn2);
    set(m_operationButtons[1], ScoresText::BitBtn3);
    set(m_operationButtons[2], ScoresText::BitBtn5);
    set(m_operationButtons[3], ScoresText::BitBtn6);
    if (m_state.screenClass.height == 480)
        SetTitle(m_state.operation);
}

void HighScoreWindow::SetTitle(Operation operation)
{
    if (const auto row = TitleTextOf(operation))
        if (const auto literal = ScoresTextFor(*row, m_state.language))
            m_panel14->setText(Q(*literal));
}

void HighScoreWindow::ShowSymbolPair(Operation operation)
{
    const int op = static_cast<int>(operation);
    // An operation outside 1 to 4 leaves the symbols as they are.
    if (op < 1 || op > 4)
        return;
    // On the 480 class the symbols have no place on the screen: the pair stays hidden.
    const LayoutCase layoutCase = LayoutCaseFor(m_state.screenClass, m_state.screenMode);
    for (size_t i = 0; i < m_symbols.size(); ++i) {
        // Counts on Image11 to Image18 being consecutive enumerators. Each operation owns two
        // neighbours: for operation 3, i / 2 + 1 is 3 at i = 4 and 5, so Image15 and Image16 are
        // shown.
        const bool placed
            = ScoresPlaceOf(ScoresControl(int(ScoresControl::Image11) + int(i)), layoutCase).shown;
        m_symbols[i]->setVisible(placed && int(i / 2) + 1 == op);
    }
}

void HighScoreWindow::HighlightButton(Operation operation)
{
    for (size_t i = 0; i < m_operationButtons.size(); ++i) {
        QPushButton* button = m_operationButtons[i];
        // Buttons stand in the order of the operation numbers, counted from 0 here: operation 2
        // makes the button at index 1 bold and black, and the others go back to normal navy.
        const bool chosen = int(i) + 1 == static_cast<int>(operation);
        QFont font = button->font();
        font.setBold(chosen);
        button->setFont(font);
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, chosen ? QColor(Qt::black) : Navy);
        button->setPalette(palette);
    }
}

void HighScoreWindow::SelectScoreTable(Operation operation)
{
    if (m_state.screenClass.height == 480)
        SetTitle(operation);
    // Must be stored before ShowScoreTable runs, which takes the operation from the state and not
    // from a parameter.
    m_state.operation = operation;
    HighlightButton(operation);
    ShowSymbolPair(operation);
    ShowScoreTable(1, 0);
}

void HighScoreWindow::ShowScoreTable(int16_t level, int16_t score)
{
    // Comes before the rows are read, and before nameEntryPending and nameEntryRow are tested
    // below.
    InsertScore(m_book, m_state.operation, level, score);
    const LayoutCase layoutCase = LayoutCaseFor(m_state.screenClass, m_state.screenMode);
    for (int r = 1; r <= 12; ++r) {
        const size_t i = size_t(r - 1);
        const HighScoreEntry& entry = m_book.displayTable.at(r);
        m_names[i]->setText(QLatin1Char(' ') + ShownName(QString::fromStdString(EntryName(entry))));
        // Brings back a panel that an earlier name entry hid under the editor.
        m_names[i]->show();
        m_scores[i]->setText(QString::number(entry.score));
        m_scores[i]->adjustSize();
        // The left edge depends on the score, so it is worked out anew for every row; the top
        // stays where PlaceControls put it.
        m_scores[i]->move(ScoreLabelLeft(r, entry.score, layoutCase), m_scores[i]->y());
        m_levels[i]->setText(QString::number(entry.level));
        m_levels[i]->adjustSize();
    }
    if (m_noSound)
        m_noSound();
    if (m_book.nameEntryPending == 1) {
        // The row counts from 1 and the array from 0: row 5 is covered at m_names[4].
        QLabel* panel = m_names[size_t(m_book.nameEntryRow - 1)];
        m_edit1->move(panel->x() + Edit1Inset.left, panel->y() + Edit1Inset.top);
        panel->hide();
        m_edit1->raise();
        m_edit1->show();
        m_edit1->setFocus();
        // Edit1Edited is told of a change only after it has happened, so the text and cursor
        // before it must be remembered here as the first state to compare with.
        m_lastEdit = m_edit1->text();
        m_lastCursor = m_edit1->cursorPosition();
    } else {
        m_edit1->hide();
        m_bitBtn1->setFocus();
    }
}

} // namespace sumstack::scores
