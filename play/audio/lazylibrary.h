#pragma once

// The sound libraries (SDL, libcanberra, FluidSynth) are not linked to the program: each
// is opened at the first call of one of its functions, so that a start that makes no
// sound loads none of them, nor the dozens of libraries they bring along. The functions
// the program calls are defined in lazysdl.cpp, lazycanberra.cpp and lazyfluidsynth.cpp
// with the libraries' own declarations, and pass each call on.

namespace sumstack::audio {

// The function of the library (named by its file name, e.g. "libSDL2-2.0.so.0"), the
// library opened at the first request. A library or function that cannot be found ends
// the program with the loader's message and exit code 127, as a missing library of the
// program's own would.
void* LibraryFunction(const char* library, const char* function);

// The function of the library as the type of its declaration (named unevaluated, so that
// the library's own symbol is never referred to).
template <typename Function> Function Resolved(const char* library, const char* name)
{
    return reinterpret_cast<Function>(LibraryFunction(library, name));
}

} // namespace sumstack::audio

// Passes a call on to the library's function of the same name, found at its first call.
#define SUMSTACK_PASS_ON(library, function, ...)                                                   \
    static const auto real = sumstack::audio::Resolved<decltype(&function)>(library, #function);   \
    return real(__VA_ARGS__)
