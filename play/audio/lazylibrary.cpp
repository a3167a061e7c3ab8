#include "play/audio/lazylibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace sumstack::audio {

namespace {

    [[noreturn]] void Missing()
    {
        std::fprintf(stderr, "sumstack: %s\n", dlerror());
        std::fflush(stderr);
        std::_Exit(127);
    }

} // namespace

void* LibraryFunction(const char* library, const char* function)
{
    // The speaker's and the music's threads may ask first as well as the main thread.
    static std::mutex opening;
    static std::map<std::string, void*> opened;
    void* handle = nullptr;
    {
        std::lock_guard lock(opening);
        void*& known = opened[library];
        if (!known)
            known = dlopen(library, RTLD_NOW | RTLD_LOCAL);
        handle = known;
    }
    if (!handle)
        Missing();
    void* found = dlsym(handle, function);
    if (!found)
        Missing();
    return found;
}

} // namespace sumstack::audio
