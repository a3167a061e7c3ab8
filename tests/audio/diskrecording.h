#pragma once

// SDL's disk driver for the speaker tests: the samples the device played, read back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace sumstack::audio::testing {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

inline std::vector<float> ReadFloats(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<float> samples(std::filesystem::file_size(path) / sizeof(float));
    file.read(reinterpret_cast<char*>(samples.data()),
        static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
}

// SDL's disk driver for one test, writing what the device plays to a scratch file (anew at
// every opening of the device); the file goes with the recording.
struct DiskRecording {
    explicit DiskRecording(const std::string& name)
        : file(std::filesystem::path(::testing::TempDir())
            / ("sumstack-" + name + "-" + std::to_string(getpid()) + ".f32"))
    {
    }
    ~DiskRecording() { std::filesystem::remove(file); }
    std::vector<float> Samples() const { return ReadFloats(file); }

    std::filesystem::path file;
    ScopedEnv driver { "SDL_AUDIODRIVER", "disk" };
    ScopedEnv output { "SDL_DISKAUDIOFILE", file.string() };
};

} // namespace sumstack::audio::testing
