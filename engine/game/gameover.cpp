/*
 * Detects a filled well and runs the closing sequence: the picture blinks, a tune plays, a curtain
 * comes down and a banner blinks until a key or an exit request ends it. The steps run one after
 * another on the caller's thread, so the window reacts only where a step handles messages.
 * Deactivating the play window meanwhile cuts the sequence short between steps, but the game still
 * counts as over.
 */
#include "engine/game/game.h"
#include "engine/render/wellrenderer.h"
#include "engine/render/welltexts.h"

#include <array>

namespace sumstack::engine {

namespace {

    constexpr Rgb Yellow = Rgb::Hex(0xFFFF00);

    struct TuneNote {
        uint16_t hz;
        uint32_t ms;
        uint32_t slowMs;
    };

    constexpr std::array<TuneNote, 6> Tune { {
        { 700, 120, 100 },
        { 700, 120, 100 },
        { 600, 120, 100 },
        { 780, 120, 100 },
        { 700, 300, 180 },
        { 600, 420, 300 },
    } };

    bool Deactivated(const Engine& engine) { return engine.state.playWindowDeactivated == 1; }

    void BlinkStill(Engine& engine)
    {
        for (int i = 0; i < 3; ++i) {
            engine.render.ShowStill(0);
            engine.console.PumpDelay(100);
            engine.render.ShowStill(-1);
        }
        engine.render.ShowStill(0);
    }

    // False when the play window was deactivated during the tune. The first two notes are
    // separated by silence; the others glide from one pitch to the next.
    bool PlayTune(Engine& engine)
    {
        Console& console = engine.console;
        const bool slow = engine.state.slowMachine == 1;
        for (size_t i = 0; i < Tune.size(); ++i) {
            console.Tone(Tune[i].hz);
            console.BusyDelay(slow ? Tune[i].slowMs : Tune[i].ms);
            // Notes one and two share the pitch of 700 Hz; without this gap they would sound as
            // one long note.
            if (i == 0)
                console.NoSound();
            console.PumpDelay(8);
            // Inside the tune the flag is tested only after the fourth note; a later deactivation
            // is caught by the caller's own test once the tune has ended.
            if (i == 3 && Deactivated(engine)) {
                console.NoSound();
                return false;
            }
        }
        console.NoSound();
        return true;
    }

    // False when the play window was deactivated while the curtain came down.
    bool LowerCurtain(Engine& engine)
    {
        Console& console = engine.console;
        const bool slow = engine.state.slowMachine == 1;
        for (int j = 1; j <= 9; ++j) {
            engine.render.PaintCurtain(j);
            if (slow) {
                // The pitch falls from 660 Hz at the first step to 340 Hz at the ninth. No delay
                // is added here, so the painting itself sets the pace on a slow machine.
                console.Tone(uint16_t(700 - 40 * j));
            } else {
                console.Tone(400);
                console.BusyDelay(17);
                console.Tone(396);
                console.BusyDelay(12);
            }
            // A slow machine skips message handling until the last step, which keeps the curtain
            // moving.
            if (!slow || j == 9)
                console.ProcessMessages();
            if (Deactivated(engine)) {
                console.NoSound();
                return false;
            }
        }
        return true;
    }

    // Waits ms without handling messages, then tells whether the wait for a key is over.
    bool WaitIsOver(Engine& engine, uint32_t ms)
    {
        engine.console.BusyDelay(ms);
        return engine.state.exitRequested == 1 || engine.console.KeyPressed();
    }

} // namespace

bool CheckGameOver(Engine& engine, const Well& well)
{
    AppState& state = engine.state;
    Panels& panels = engine.panels;
    // Cleared before the row test, so a request left from earlier cannot end the key wait below at
    // once.
    state.exitRequested = 0;
    if (!TopRowOccupied(well))
        return false;

    if (state.musicOn == 1) {
        engine.music.Stop();
        engine.music.Rewind();
    }
    state.paused = 0;
    state.timingDisturbed = 0;
    // From now on the play window's next action ends the game instead of pausing it.
    panels.SetGameOverMark(GameOverTag);
    panels.SetCaption(Control::PauseButton, TextOrEnglish(welltext::Proceed, state.language));
    engine.console.ProcessMessages();
    // The messages just handled may have deactivated the window; in that case nothing of the show
    // is started.
    if (Deactivated(engine))
        return true;

    BlinkStill(engine);
    // The order matters: the chain stops at the first true term, so a deactivation during the
    // blinking skips the tune and one during the tune skips the curtain. The result is still true,
    // because the well is full either way.
    if (Deactivated(engine) || !PlayTune(engine) || Deactivated(engine) || !LowerCurtain(engine))
        return true;

    engine.console.NoSound();
    engine.console.NoSound();
    engine.console.BusyDelay(300);
    engine.console.NoSound();
    PressAnyKey(engine);
    // The wait may have ended through an exit request; it is used up here and does not reach the
    // caller.
    state.exitRequested = 0;
    return true;
}

void PressAnyKey(Engine& engine)
{
    const AppState& state = engine.state;
    Panels& panels = engine.panels;
    const Rgb mid = OperationMid(state.operation, state.colourScheme);
    // The second colour of the blinking banner, orange in the Sophisticated scheme and red in the
    // others.
    const Rgb alarm
        = Rgb::Hex(state.colourScheme == ColourScheme::Sophisticated ? 0xFF9C39 : 0xFF0000);

    panels.SetColour(Control::PressKeyLabel, mid);
    panels.SetVisible(Control::PressKeyLabel, true);
    panels.SetFontColour(Control::PressKeyLabel, Yellow);
    panels.SetCaption(Control::PressKeyLabel, TextOrEnglish(welltext::PressAnyKey, state.language));
    engine.console.ProcessMessages();
    panels.SetVisible(Control::GameOverLabel, true);

    // One round lasts about 800 ms, half in yellow and half in the alarm colour. The wait is cut
    // into slices of 100 ms so that a key ends it quickly. Both labels are still visible on
    // return.
    for (;;) {
        panels.SetColour(Control::GameOverLabel, mid);
        panels.SetFontColour(Control::GameOverLabel, Yellow);
        panels.SetCaption(Control::GameOverLabel, GameOverText);
        for (int i = 0; i < 4; ++i) {
            if (WaitIsOver(engine, 100))
                return;
        }
        panels.SetFontColour(Control::GameOverLabel, alarm);
        panels.SetCaption(Control::GameOverLabel, GameOverText);
        if (WaitIsOver(engine, 100) || WaitIsOver(engine, 100))
            return;
        // This slice is not followed by a test; a key flag set during it is seen after the next
        // one.
        engine.console.BusyDelay(100);
        if (WaitIsOver(engine, 100))
            return;
    }
}

} // namespace sumstack::engine
