// SDL's functions that the speaker calls, passed on to the library opened at the first.
#include "play/audio/lazylibrary.h"

#include <SDL.h>

namespace {
// Each wrapper passes this same name, so LibraryFunction keeps one handle for them all.
const char* const Sdl = SUMSTACK_SDL2_LIBRARY;
}

extern "C" {

SDL_bool SDL_SetHint(const char* name, const char* value)
{
    // The macro declares a static pointer and returns, so it has to be the body's last statement.
    SUMSTACK_PASS_ON(Sdl, SDL_SetHint, name, value);
}

int SDL_InitSubSystem(Uint32 flags) { SUMSTACK_PASS_ON(Sdl, SDL_InitSubSystem, flags); }

void SDL_QuitSubSystem(Uint32 flags) { SUMSTACK_PASS_ON(Sdl, SDL_QuitSubSystem, flags); }

SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture,
    const SDL_AudioSpec* desired, SDL_AudioSpec* obtained, int allowed_changes)
{
    SUMSTACK_PASS_ON(
        Sdl, SDL_OpenAudioDevice, device, iscapture, desired, obtained, allowed_changes);
}

void SDL_PauseAudioDevice(SDL_AudioDeviceID dev, int pause_on)
{
    SUMSTACK_PASS_ON(Sdl, SDL_PauseAudioDevice, dev, pause_on);
}

// SDL holds this lock during the callback, so SdlSpeaker::SetSource calls HoldCallback first; a
// parked callback would keep it waiting.
void SDL_LockAudioDevice(SDL_AudioDeviceID dev) { SUMSTACK_PASS_ON(Sdl, SDL_LockAudioDevice, dev); }

void SDL_UnlockAudioDevice(SDL_AudioDeviceID dev)
{
    SUMSTACK_PASS_ON(Sdl, SDL_UnlockAudioDevice, dev);
}

// Waits for the audio thread to end, which is why SdlSpeaker sets m_closing and signals a parked
// callback beforehand.
void SDL_CloseAudioDevice(SDL_AudioDeviceID dev)
{
    SUMSTACK_PASS_ON(Sdl, SDL_CloseAudioDevice, dev);
}

} // extern "C"
