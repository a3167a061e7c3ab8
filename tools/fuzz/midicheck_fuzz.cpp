// libFuzzer target for the music file check: any input is either accepted or refused with
// a cause, never a crash, a hang or a read outside the input (ASan and UBSan watch).
#include "play/music/midicheck.h"

#include <cstdlib>
#include <cstring>

using namespace sumstack::music;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    const std::optional<std::string> fault = CheckMidiFile(bytes);
    // An accepted file begins with its header; a refusal always says why.
    if (!fault && (size < 14 || std::memcmp(data, "MThd", 4) != 0))
        std::abort();
    if (fault && fault->empty())
        std::abort();
    // The answer depends on the bytes alone.
    if (CheckMidiFile(bytes).has_value() != fault.has_value())
        std::abort();
    return 0;
}
