/*
 * Stands in for the real host of the start-up dialog: each override only appends a line of text to
 * one shared list, so a test can compare the calls and their order with expected strings.
 */
#pragma once

#include "app/startdialog/startdialoghost.h"

#include <string>
#include <vector>

namespace sumstack::testing {

// A start-up dialog host that writes down every call, with its captions, in order.
class RecordingHost : public app::StartDialogHost {
public:
    // Grows until its user clears it; nothing here does.
    std::vector<std::string> calls;
    // Counts the same beeps that calls records, but clearing calls does not reset it.
    int beeps = 0;

    static std::string Text(app::Caption caption)
    {
        // An absent caption must not be dereferenced; its marker keeps it distinct from an empty
        // one.
        return caption ? std::string(*caption) : std::string("<none>");
    }

    void HideSplash() override { calls.push_back("HideSplash"); }
    void MainMenuSoundOff(app::Caption sound) override
    {
        calls.push_back("MainMenuSoundOff " + Text(sound));
    }
    void MainMenuSoundOn(app::Caption sound, app::Caption music) override
    {
        calls.push_back("MainMenuSoundOn " + Text(sound) + "|" + Text(music));
    }
    void HideMainMenu() override { calls.push_back("HideMainMenu"); }
    void ShowMainMenu() override { calls.push_back("ShowMainMenu"); }
    void LayOutMainMenu() override { calls.push_back("LayOutMainMenu"); }
    void PlaceMainMenuPartial() override { calls.push_back("PlaceMainMenuPartial"); }
    void SetPlayWellPicture(int width, int height) override
    {
        // Width comes first: 200 and 400 give "SetPlayWellPicture 200x400".
        calls.push_back(
            "SetPlayWellPicture " + std::to_string(width) + "x" + std::to_string(height));
    }
    void LayOutScoresWindow() override { calls.push_back("LayOutScoresWindow"); }
    void LayOutPlayWindow() override { calls.push_back("LayOutPlayWindow"); }
    void DefaultBeep() override
    {
        ++beeps;
        calls.push_back("DefaultBeep");
    }
};

} // namespace sumstack::testing
