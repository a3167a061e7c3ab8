// libFuzzer target for the whole music load: the file is read as the program reads it
// (ReadMusicFile, from a regular file), checked (CheckMidiFile) and, when accepted, given
// to FluidSynth's MIDI player with the instruments it names, then played for a moment.
// Any crash, hang or memory fault (ASan and UBSan watch) is a finding; so is an accepted
// file that the player refuses to take.
#include "play/music/midicheck.h"
#include "play/music/musicfile.h"

#include <fluidsynth.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

using namespace sumstack::music;

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void Quiet(int, const char*, void*) { }

// One synthesizer for the whole run, as the program makes one; without a SoundFont, so
// the notes are silent but every event is still read and applied.
fluid_synth_t* Synth()
{
    static fluid_synth_t* synth = [] {
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, &Quiet, nullptr);
        fluid_settings_t* settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", 48000);
        fluid_settings_setint(settings, "synth.cpu-cores", 1);
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        return new_fluid_synth(settings);
    }();
    return synth;
}

// The input as a regular file with a name, without touching the disk.
const std::string& FilePath()
{
    static const std::string path = [] {
        const int fd = ::memfd_create("Sumstack.mid", MFD_CLOEXEC);
        Require(fd >= 0);
        return "/proc/self/fd/" + std::to_string(fd);
    }();
    return path;
}

void Store(const uint8_t* data, size_t size)
{
    const int fd = std::atoi(FilePath().c_str() + std::strlen("/proc/self/fd/"));
    Require(::ftruncate(fd, 0) == 0);
    Require(size == 0 || ::pwrite(fd, data, size, 0) == ssize_t(size));
}

void Play(const std::vector<uint8_t>& bytes, const std::vector<int>& programs)
{
    fluid_synth_t* synth = Synth();
    Require(synth != nullptr);
    for (const int program : programs)
        fluid_synth_program_change(synth, program / 128, program % 128);
    fluid_player_t* player = new_fluid_player(synth);
    Require(player != nullptr);
    Require(fluid_player_add_mem(player, bytes.data(), bytes.size()) == FLUID_OK);
    fluid_player_play(player);
    float left[512];
    float right[512];
    for (int block = 0; block < 24 && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
         ++block)
        fluid_synth_write_float(synth, 512, left, 0, 1, right, 0, 1);
    fluid_player_stop(player);
    delete_fluid_player(player);
    fluid_synth_system_reset(synth);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Store(data, size);
    std::vector<uint8_t> bytes;
    const auto readFault = ReadMusicFile(FilePath(), bytes);
    // A regular file within the limit always reads whole.
    Require(!readFault && bytes.size() == size
        && (size == 0 || std::memcmp(bytes.data(), data, size) == 0));
    std::vector<int> programs;
    const auto fault = CheckMidiFile(bytes, &programs);
    if (fault) {
        Require(!fault->empty());
        return 0;
    }
    for (const int program : programs)
        Require(program >= 0 && program < 16 * 128);
    Play(bytes, programs);
    return 0;
}
