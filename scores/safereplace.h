#pragma once

#include "scores/datafileerror.h"
#include "scores/filehandle.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace sumstack::scores {

// Opens an existing regular file for reading and writing, as the data file always is
// (so a read-only file is refused). Anything else is refused at once, before it is
// opened: a folder as "I/O error 21" (the system's "is a directory"), a pipe, a device or a
// socket as "File access denied".
std::optional<DataFileError> OpenRegularFile(const std::filesystem::path& path, FileHandle& file);

// Reads the first out.size() bytes of an existing regular file, opened as OpenRegularFile
// does. A file that ends early gives ReadBeyondEnd; bytes after the first out.size() are
// not read. On an error out may hold part of the file.
std::optional<DataFileError> ReadFilePrefix(
    const std::filesystem::path& path, std::span<uint8_t> out);

// Makes the file at path hold exactly bytes. Where it can, the bytes go to a new file
// in the same folder, which is flushed to disk and renamed over the old one (the folder is
// flushed after the rename). The new file has no name until it is complete where the file
// system allows, so a save cut off half-way leaves nothing behind; elsewhere it is named
// "<name>.tmp<pid>-<n>" (see RemoveLeftovers). A new file gets the default bits (the umask
// applies). The new file must look like the old one: it gets the old one's group and
// bits, and its owner where the system allows. Where that cannot be done (the folder takes
// no new file, or the owner, group or bits cannot be kept), the old file is overwritten in
// place instead and cut to the new length, then flushed: it stays as readable and
// writable for others as it was. A symbolic link is followed: the file it points to is
// written.
//
// An old file that this process may not write is refused ("File access denied"), as
// truncating it would be. On a failure before the rename, the old file is untouched and
// the temporary file is gone; a failure while writing in place is reported, and the file
// may then hold part of the new bytes. Once the rename is done the save has succeeded: a
// folder that cannot be flushed after it is no failure.
std::optional<DataFileError> ReplaceFileContents(
    const std::filesystem::path& path, std::span<const uint8_t> bytes);

} // namespace sumstack::scores
