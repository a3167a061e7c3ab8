// ALSA's functions that the music's writer calls, passed on to the library opened at the
// first (see play/audio/lazylibrary.h). A new call of the library needs its line here.
#include "play/audio/lazylibrary.h"

#include <alsa/asoundlib.h>

namespace {
// Shared by every function below, so a handle made by one call goes back to the same library in
// the next.
const char* const Alsa = SUMSTACK_ALSA_LIBRARY;
}

extern "C" {

// The signatures here must stay those of asoundlib.h, which declares the same C names; the bodies
// have no return of their own, so the macro has to supply the result.
int snd_pcm_open(snd_pcm_t** pcm, const char* name, snd_pcm_stream_t stream, int mode)
{
    SUMSTACK_PASS_ON(Alsa, snd_pcm_open, pcm, name, stream, mode);
}

int snd_pcm_close(snd_pcm_t* pcm) { SUMSTACK_PASS_ON(Alsa, snd_pcm_close, pcm); }

int snd_pcm_drop(snd_pcm_t* pcm) { SUMSTACK_PASS_ON(Alsa, snd_pcm_drop, pcm); }

int snd_pcm_prepare(snd_pcm_t* pcm) { SUMSTACK_PASS_ON(Alsa, snd_pcm_prepare, pcm); }

// A nonzero silent keeps ALSA from printing the reason for the recovery.
int snd_pcm_recover(snd_pcm_t* pcm, int err, int silent)
{
    SUMSTACK_PASS_ON(Alsa, snd_pcm_recover, pcm, err, silent);
}

// The result is signed because it is either a number of frames or a negative error code.
snd_pcm_sframes_t snd_pcm_avail_update(snd_pcm_t* pcm)
{
    SUMSTACK_PASS_ON(Alsa, snd_pcm_avail_update, pcm);
}

// The result is only a status; the frames still to be heard arrive through delayp.
int snd_pcm_delay(snd_pcm_t* pcm, snd_pcm_sframes_t* delayp)
{
    SUMSTACK_PASS_ON(Alsa, snd_pcm_delay, pcm, delayp);
}

// size is in frames: in 16-bit stereo a frame is 4 bytes, so 48000 frames read 192000 bytes from
// buffer.
snd_pcm_sframes_t snd_pcm_writei(snd_pcm_t* pcm, const void* buffer, snd_pcm_uframes_t size)
{
    SUMSTACK_PASS_ON(Alsa, snd_pcm_writei, pcm, buffer, size);
}

// The caller owns what this allocates and gives it back through snd_pcm_hw_params_free.
int snd_pcm_hw_params_malloc(snd_pcm_hw_params_t** params)
{
    SUMSTACK_PASS_ON(Alsa, snd_pcm_hw_params_malloc, params);
}

void snd_pcm_hw_params_free(snd_pcm_hw_params_t* params)
{
    SUMSTACK_PASS_ON(Alsa, snd_pcm_hw_params_free, params);
}

int snd_pcm_hw_params_any(snd_pcm_t* pcm, snd_pcm_hw_params_t* params)
{
    SUMSTACK_PASS_ON(Alsa, snd_pcm_hw_params_any, pcm, params);
}

int snd_pcm_hw_params_set_access(
    snd_pcm_t* pcm, snd_pcm_hw_params_t* params, snd_pcm_access_t access)
{
    SUMSTACK_PASS_ON(Alsa, snd_pcm_hw_params_set_access, pcm, params, access);
}

int snd_pcm_hw_params_set_format(snd_pcm_t* pcm, snd_pcm_hw_params_t* params, snd_pcm_format_t val)
{
    SUMSTACK_PASS_ON(Alsa, snd_pcm_hw_params_set_format, pcm, params, val);
}

int snd_pcm_hw_params_set_channels(snd_pcm_t* pcm, snd_pcm_hw_params_t* params, unsigned int val)
{
    SUMSTACK_PASS_ON(Alsa, snd_pcm_hw_params_set_channels, pcm, params, val);
}

// With dir 0 the rate must be met exactly, or the call fails.
int snd_pcm_hw_params_set_rate(
    snd_pcm_t* pcm, snd_pcm_hw_params_t* params, unsigned int val, int dir)
{
    SUMSTACK_PASS_ON(Alsa, snd_pcm_hw_params_set_rate, pcm, params, val, dir);
}

// val is read as the wish and overwritten with the size chosen; dir may be null, as Configure
// passes it.
int snd_pcm_hw_params_set_period_size_near(
    snd_pcm_t* pcm, snd_pcm_hw_params_t* params, snd_pcm_uframes_t* val, int* dir)
{
    SUMSTACK_PASS_ON(Alsa, snd_pcm_hw_params_set_period_size_near, pcm, params, val, dir);
}

int snd_pcm_hw_params_set_buffer_size_near(
    snd_pcm_t* pcm, snd_pcm_hw_params_t* params, snd_pcm_uframes_t* val)
{
    SUMSTACK_PASS_ON(Alsa, snd_pcm_hw_params_set_buffer_size_near, pcm, params, val);
}

// Installs the chosen setup on the device and leaves the stream prepared, so writing can begin
// without a separate prepare.
int snd_pcm_hw_params(snd_pcm_t* pcm, snd_pcm_hw_params_t* params)
{
    SUMSTACK_PASS_ON(Alsa, snd_pcm_hw_params, pcm, params);
}

int snd_pcm_hw_params_get_buffer_size(const snd_pcm_hw_params_t* params, snd_pcm_uframes_t* val)
{
    SUMSTACK_PASS_ON(Alsa, snd_pcm_hw_params_get_buffer_size, params, val);
}

} // extern "C"
