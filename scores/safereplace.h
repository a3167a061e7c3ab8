#pragma once

#include "scores/datafileerror.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace sumstack::scores {

// Reads the first out.size() bytes of an existing file, opened for reading and writing
// as the data file always is (so a read-only file is refused). A file that ends early
// gives ReadBeyondEnd; bytes after the first out.size() are not read. On an error out
// may hold part of the file.
std::optional<DataFileError> ReadFilePrefix(
    const std::filesystem::path& path, std::span<uint8_t> out);

// Makes the file at path hold exactly bytes, or leaves it as it was. The bytes go to a
// new file in the same folder, which is flushed to disk and renamed over the old one;
// the folder is flushed after the rename. The new file keeps the old one's permission
// bits (and its owner where the system allows), or gets the default ones when there was
// no old file. A symbolic link is followed: the file it points to is replaced.
//
// An old file that this process may not write is refused ("File access denied"), as
// truncating it would be. On any failure before the rename the old file is untouched
// and the temporary file is gone. A failure to flush the folder after the rename is
// still reported, although the file then already holds the new bytes.
std::optional<DataFileError> ReplaceFileContents(
    const std::filesystem::path& path, std::span<const uint8_t> bytes);

} // namespace sumstack::scores
