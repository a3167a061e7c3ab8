// FluidSynth's functions that the music calls, passed on to the library opened at the
// first (see play/audio/lazylibrary.h). A new call of the library needs its line here.
#include "play/audio/lazylibrary.h"

#include <fluidsynth.h>

namespace {
// The library's name comes from a macro of the build, and every function below hands on the same
// name, so they all reach one library.
const char* const Fluid = SUMSTACK_FLUIDSYNTH_LIBRARY;
}

extern "C" {

// These definitions repeat the declarations of fluidsynth.h with C linkage, so code that calls
// FluidSynth by its usual names links to them; a parameter list that differs from the header's
// does not compile.
fluid_log_function_t fluid_set_log_function(int level, fluid_log_function_t fun, void* data)
{
    // The macro gets the function's own name and then its arguments in their order. No return
    // statement follows, so the macro has to return the library's result itself.
    SUMSTACK_PASS_ON(Fluid, fluid_set_log_function, level, fun, data);
}

fluid_settings_t* new_fluid_settings(void) { SUMSTACK_PASS_ON(Fluid, new_fluid_settings); }

void delete_fluid_settings(fluid_settings_t* settings)
{
    // Settings must outlive the synthesizer and the drivers made from them, so this call comes
    // last when the music is torn down.
    SUMSTACK_PASS_ON(Fluid, delete_fluid_settings, settings);
}

int fluid_settings_setint(fluid_settings_t* settings, const char* name, int val)
{
    SUMSTACK_PASS_ON(Fluid, fluid_settings_setint, settings, name, val);
}

int fluid_settings_setnum(fluid_settings_t* settings, const char* name, double val)
{
    SUMSTACK_PASS_ON(Fluid, fluid_settings_setnum, settings, name, val);
}

int fluid_settings_setstr(fluid_settings_t* settings, const char* name, const char* str)
{
    SUMSTACK_PASS_ON(Fluid, fluid_settings_setstr, settings, name, str);
}

fluid_synth_t* new_fluid_synth(fluid_settings_t* settings)
{
    SUMSTACK_PASS_ON(Fluid, new_fluid_synth, settings);
}

void delete_fluid_synth(fluid_synth_t* synth)
{
    SUMSTACK_PASS_ON(Fluid, delete_fluid_synth, synth);
}

int fluid_synth_sfload(fluid_synth_t* synth, const char* filename, int reset_presets)
{
    SUMSTACK_PASS_ON(Fluid, fluid_synth_sfload, synth, filename, reset_presets);
}

int fluid_synth_set_interp_method(fluid_synth_t* synth, int chan, int interp_method)
{
    SUMSTACK_PASS_ON(Fluid, fluid_synth_set_interp_method, synth, chan, interp_method);
}

int fluid_synth_program_change(fluid_synth_t* synth, int chan, int program)
{
    SUMSTACK_PASS_ON(Fluid, fluid_synth_program_change, synth, chan, program);
}

int fluid_synth_all_sounds_off(fluid_synth_t* synth, int chan)
{
    SUMSTACK_PASS_ON(Fluid, fluid_synth_all_sounds_off, synth, chan);
}

int fluid_synth_write_float(
    fluid_synth_t* synth, int len, void* lout, int loff, int lincr, void* rout, int roff, int rincr)
{
    // len counts samples per channel. With lout and rout the same buffer, loff 0, roff 1 and both
    // steps 2, the samples come out interleaved: left, right, left, right.
    SUMSTACK_PASS_ON(
        Fluid, fluid_synth_write_float, synth, len, lout, loff, lincr, rout, roff, rincr);
}

fluid_player_t* new_fluid_player(fluid_synth_t* synth)
{
    SUMSTACK_PASS_ON(Fluid, new_fluid_player, synth);
}

void delete_fluid_player(fluid_player_t* player)
{
    SUMSTACK_PASS_ON(Fluid, delete_fluid_player, player);
}

int fluid_player_add_mem(fluid_player_t* player, const void* buffer, size_t len)
{
    SUMSTACK_PASS_ON(Fluid, fluid_player_add_mem, player, buffer, len);
}

int fluid_player_play(fluid_player_t* player)
{
    SUMSTACK_PASS_ON(Fluid, fluid_player_play, player);
}

int fluid_player_stop(fluid_player_t* player)
{
    SUMSTACK_PASS_ON(Fluid, fluid_player_stop, player);
}

int fluid_player_seek(fluid_player_t* player, int ticks)
{
    // The player jumps only when the synthesizer next renders, so the current tick may still show
    // the old place just after this call.
    SUMSTACK_PASS_ON(Fluid, fluid_player_seek, player, ticks);
}

int fluid_player_get_current_tick(fluid_player_t* player)
{
    SUMSTACK_PASS_ON(Fluid, fluid_player_get_current_tick, player);
}

int fluid_player_get_total_ticks(fluid_player_t* player)
{
    SUMSTACK_PASS_ON(Fluid, fluid_player_get_total_ticks, player);
}

fluid_audio_driver_t* new_fluid_audio_driver(fluid_settings_t* settings, fluid_synth_t* synth)
{
    SUMSTACK_PASS_ON(Fluid, new_fluid_audio_driver, settings, synth);
}

fluid_audio_driver_t* new_fluid_audio_driver2(
    fluid_settings_t* settings, fluid_audio_func_t func, void* data)
{
    // The driver calls func from a thread of its own, so whatever data points to has to live until
    // delete_fluid_audio_driver has returned.
    SUMSTACK_PASS_ON(Fluid, new_fluid_audio_driver2, settings, func, data);
}

void delete_fluid_audio_driver(fluid_audio_driver_t* driver)
{
    SUMSTACK_PASS_ON(Fluid, delete_fluid_audio_driver, driver);
}

} // extern "C"
