// A sound library opened at its first call: the function found is the library's own, and a
// library or function that is not there ends the program as the loader would.
#include "play/audio/lazylibrary.h"

#include <gtest/gtest.h>

namespace {

using sumstack::audio::LibraryFunction;

using Version = void (*)(unsigned char[3]);

TEST(LazyLibrary, theFunctionFoundIsTheLibrarysOwn)
{
    // SDL_GetVersion fills in major, minor and patch; the program's SDL is 2.x.
    const auto version
        = reinterpret_cast<Version>(LibraryFunction("libSDL2-2.0.so.0", "SDL_GetVersion"));
    ASSERT_NE(version, nullptr);
    unsigned char numbers[3] = { 0, 0, 0 };
    version(numbers);
    EXPECT_EQ(numbers[0], 2);
    EXPECT_EQ(
        LibraryFunction("libSDL2-2.0.so.0", "SDL_GetVersion"), reinterpret_cast<void*>(version));
}

TEST(LazyLibraryDeathTest, aMissingLibraryOrFunctionEndsTheProgramWithTheLoadersMessage)
{
    EXPECT_EXIT(LibraryFunction("libsumstack-absent.so.7", "Anything"),
        ::testing::ExitedWithCode(127), "sumstack: libsumstack-absent.so.7: cannot open");
    EXPECT_EXIT(LibraryFunction("libSDL2-2.0.so.0", "SDL_NoSuchFunction"),
        ::testing::ExitedWithCode(127), "sumstack: .*SDL_NoSuchFunction");
}

} // namespace
