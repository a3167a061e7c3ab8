/*
 * Builds the main menu and level chooser over one shared AppState, with recorders standing in for
 * window switching and sound. A test shows the menu, finds a button or item by its object name,
 * sets it off, then compares the recorded strings or the state. The navigator recorder reads the
 * same AppState the windows work on, so its entries hold the values at the moment of the call.
 */
#pragma once

#include "engine/core/appstate.h"
#include "ui/chooser/levelchooser.h"
#include "ui/mainmenu/mainmenu.h"
#include "widgets/navigator.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sumstack::testing {

// Records every move a window asks for, with the state fields the move reads.
struct RecordingNavigator : widgets::Navigator {
    AppState* state = nullptr;
    // While null, ShowLevelChooser only records; once set, it also opens the real window.
    QWidget* chooser = nullptr;
    std::vector<std::string> calls;

    void ShowLevelChooser() override
    {
        // Recorded before the window is shown, so this entry stands ahead of any that the showing
        // adds.
        calls.push_back("chooser " + std::to_string(int(state->operation)));
        if (chooser)
            chooser->show();
    }
    void ShowPlayWindow() override { calls.push_back("play " + std::to_string(state->level)); }
    void ShowHighScores() override
    {
        calls.push_back("scores op " + std::to_string(int(state->operation)) + " single "
            + std::to_string(state->highScoreSingleTable) + " level " + std::to_string(state->level)
            + " score " + std::to_string(state->levelScore));
    }
    void ShowInformation(int page) override { calls.push_back("info " + std::to_string(page)); }
    void BringMainMenuToFront() override { calls.push_back("menu"); }
    void BringSplashToFront() override { calls.push_back("splash"); }
};

// Records the tones and beeps in order: "560" for Sound(560), "30ms", "off", "beep".
struct RecordingSounds : ui::MenuSounds {
    std::vector<std::string> events;
    void Sound(uint16_t hz) override { events.push_back(std::to_string(hz)); }
    // Returns at once, so a sequence of tones costs a test no real time.
    void BusyDelay(uint32_t ms) override { events.push_back(std::to_string(ms) + "ms"); }
    void NoSound() override { events.push_back("off"); }
    void SystemBeep() override { events.push_back("beep"); }
};

inline std::string Utf8(const QString& s) { return s.toStdString(); }

// A main menu and a level chooser as the session wires them, on the offscreen screen.
struct MenuFixture : ::testing::Test {
    // State and recorders are declared before the windows built on them, so they are destroyed
    // after them.
    AppState state;
    RecordingNavigator navigator;
    RecordingSounds sounds;
    std::unique_ptr<ui::MainMenu> menu;
    std::unique_ptr<ui::LevelChooser> chooser;

    void SetUp() override
    {
        state.screenClass = { 600, 800 };
        state.screenMode = ScreenMode::Partial;
        navigator.state = &state;
        menu = std::make_unique<ui::MainMenu>(state, navigator, sounds);
        chooser = std::make_unique<ui::LevelChooser>(state, navigator, sounds);
        // Each window needs a pointer to the other, so the links wait until both exist.
        chooser->SetMainMenu(menu.get());
        menu->SetChooser(chooser.get());
        // A fixed height, matching the 600 in screenClass, keeps the real screen out of the
        // layout.
        menu->SetScreenHeight([] { return 600; });
        navigator.chooser = chooser.get();
        navigator.calls.clear(); // the chooser's creation brought the splash to the front
    }

    void TearDown() override
    {
        // The chooser goes first, while the menu it was given still exists.
        chooser.reset();
        menu.reset();
    }

    void ShowMenu()
    {
        menu->LayOutMainMenu();
        menu->show();
        QApplication::processEvents();
    }

    template <typename T = QAbstractButton> T* MenuChild(const char* name) const
    {
        // The search covers nested children too. A missing name fails the test without stopping
        // it, and the caller gets null.
        T* child = menu->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    template <typename T = QWidget> T* ChooserChild(const char* name) const
    {
        T* child = chooser->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QAction* Item(const char* name) const { return MenuChild<QAction>(name); }
    QMenu* Menu(const char* name) const { return MenuChild<QMenu>(name); }
    // Slots connected directly have run when this returns, so records can be checked at once; a
    // disabled button does nothing.
    void Click(const char* name) { MenuChild(name)->click(); }
    void Trigger(const char* name) { Item(name)->trigger(); }
};

} // namespace sumstack::testing
