#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sumstack::music {

// The most bytes a music file may have: far above any real piece (five minutes of General
// MIDI take some 50 KB), and a bound on what a damaged file can make the program read.
inline constexpr std::size_t MusicFileLimit = std::size_t { 16 } << 20;

// Reads the whole file at path into bytes. Only a regular file is opened: a folder, a pipe,
// a device or a socket is refused before it is opened (a pipe would wait for a writer, a
// device would never end). Returns nullopt on success, otherwise the cause in a few words
// for the stop box: the system's text of the error ("No such file or directory",
// "Permission denied", "Input/output error"), "it is a folder", "it is not a regular file"
// or "it is larger than 16777216 bytes". bytes is empty after a failure.
std::optional<std::string> ReadMusicFile(
    const std::string& path, std::vector<uint8_t>& bytes, std::size_t limit = MusicFileLimit);

} // namespace sumstack::music
