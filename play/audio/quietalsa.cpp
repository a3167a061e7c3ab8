#include "play/audio/quietalsa.h"

#include <dlfcn.h>

namespace sumstack::audio {

namespace {

    // ALSA's error handler type: file, line, function, error number, format and arguments.
    using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(AlsaErrorHandler);

    void Discard(const char*, int, const char*, int, const char*, ...) { }

} // namespace

void SilenceAlsaMessages()
{
    // The handle stays open: the library must keep the handler as long as SDL uses it.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library)
        return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(&Discard);
}

} // namespace sumstack::audio
