#pragma once

#include "scores/scorebook.h"
#include "scores/window/highscorewindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace sumstack::testing {

// The moves the window asks for, in order.
struct RecordingNavigator : widgets::Navigator {
    std::vector<std::string> moves;
    void ShowLevelChooser() override { moves.push_back("level chooser"); }
    void ShowPlayWindow() override { moves.push_back("play"); }
    void ShowHighScores() override { moves.push_back("high scores"); }
    void ShowInformation(int) override { moves.push_back("information"); }
    void BringMainMenuToFront() override { moves.push_back("main menu"); }
    void BringSplashToFront() override { moves.push_back("splash"); }
};

// A high-score window over the default score book, with the questions answered from a
// script and recorded.
struct ScoresWindowFixture : ::testing::Test {
    AppState state;
    scores::ScoreBook book = scores::DefaultScoreBook();
    RecordingNavigator navigator;
    std::unique_ptr<scores::HighScoreWindow> window;
    std::deque<bool> answers; // Yes/OK when true; an unscripted question is a failure
    std::vector<std::pair<scores::LeaveQuestion, QString>> asked;
    int warnings = 0;
    int screenHeight = 10000;

    void SetUp() override { Make({ 600, 800 }, ScreenMode::Full); }
    void TearDown() override { window.reset(); }

    void Make(ScreenClass screen, ScreenMode mode)
    {
        window.reset();
        state.screenClass = screen;
        state.screenMode = mode;
        window = std::make_unique<scores::HighScoreWindow>(state, book, navigator);
        window->SetLeaveQuestion([this](scores::LeaveQuestion q, const QString& text) {
            asked.emplace_back(q, text);
            EXPECT_FALSE(answers.empty()) << "a question nobody expected";
            if (answers.empty())
                return false;
            const bool answer = answers.front();
            answers.pop_front();
            return answer;
        });
        window->SetScreenWarning([this] { ++warnings; });
        window->SetScreenHeight([this] { return screenHeight; });
    }

    // After a game of the operation: single-table mode with the game's result.
    void OpenAfterGame(Operation operation, int16_t level, int16_t score)
    {
        state.operation = operation;
        state.level = level;
        state.levelScore = score;
        state.highScoreSingleTable = 1;
        Open();
    }

    void Open()
    {
        window->Open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The offscreen platform keeps a hidden window as its focus window and does not
        // activate it again when it is shown; a window manager would.
        if (QApplication::activeWindow() != window.get())
            QApplication::setActiveWindow(window.get());
        ASSERT_EQ(QApplication::activeWindow(), window.get());
    }

    template <typename T = QWidget> T* Find(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLineEdit* Edit1() const { return Find<QLineEdit>("Edit1"); }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    QString Text(const QString& name) const { return Find<QLabel>(name)->text(); }
    QString Score(int row) const { return Text(QStringLiteral("s%1").arg(row)); }
    QString Level(int row) const { return Text(QStringLiteral("n%1").arg(row)); }
    QString Name(int row) const { return Text(QStringLiteral("Panel%1").arg(row)); }

    // Types text as a keyboard does: one key event per character, to the focused control.
    static void Type(const QString& text)
    {
        for (const QChar c : text) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
        }
    }
    static void Key(Qt::Key key)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key);
    }

    std::string StoredName(Operation operation, int row) const
    {
        return scores::EntryName(book.scoreTables[size_t(int(operation) - 1)].at(row));
    }
};

} // namespace sumstack::testing
