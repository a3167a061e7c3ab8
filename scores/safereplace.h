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

// Makes the file at path hold exactly bytes. Where it can, the bytes go to a new file
// in the same folder, which is flushed to disk and renamed over the old one (the folder is
// flushed after the rename); a new file gets the default bits (the umask applies). The new
// file must look like the old one: it gets the old one's group and bits, and its owner
// where the system allows. Where that cannot be done (the folder takes no new file, or
// the owner, group or bits cannot be kept), the old file is overwritten in place instead
// and cut to the new length, then flushed: it stays as readable and writable for others
// as it was. A symbolic link is followed: the file it points to is written.
//
// An old file that this process may not write is refused ("File access denied"), as
// truncating it would be. On a failure before the rename, the old file is untouched and
// the temporary file is gone; a failure while writing in place is reported, and the file
// may then hold part of the new bytes. A failure to flush the folder after the rename is
// still reported, although the file then already holds the new bytes.
std::optional<DataFileError> ReplaceFileContents(
    const std::filesystem::path& path, std::span<const uint8_t> bytes);

} // namespace sumstack::scores
