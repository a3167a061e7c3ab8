#pragma once

#include "scores/datafileerror.h"
#include "scores/filehandle.h"

#include <filesystem>
#include <optional>

namespace sumstack::scores {

// A new file in the folder of a target, to take the target's place once it is complete.
// Where the file system allows, the file has no name until then (a save cut off by a
// crash or kill -9 leaves nothing behind); elsewhere it is named after the target,
// "<target>.tmp<pid>-<n>", and RemoveLeftovers clears such files of processes that are
// gone. A file that never took the target's place is removed when the object goes.
class TemporaryFile {
public:
    enum class Kind {
        Unnamed, // nameless until ReplaceTarget; falls back to Named where not supported
        Named,
    };

    // Makes the file (default bits, the umask applies). On failure fd() is negative and
    // errno says why.
    TemporaryFile(const std::filesystem::path& target, Kind kind);
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    int fd() const { return m_file.fd(); }
    bool Unnamed() const { return m_unnamed; }

    // Puts the written file in the target's place: an unnamed file is first given a name
    // beside the target, then the file is closed (a failed close is reported and changes
    // nothing) and renamed over the target in one step. linkFailed is set when an unnamed
    // file could not be given a name at all (no /proc, a file system that refuses):
    // nothing has changed then and the caller may start again with a named file.
    std::optional<DataFileError> ReplaceTarget(bool& linkFailed);

private:
    bool OpenUnnamed();
    void OpenNamed();

    std::filesystem::path m_target;
    std::filesystem::path m_name; // empty while unnamed, and once renamed
    FileHandle m_file;
    bool m_unnamed = false;
};

// Removes "<target>.tmp<pid>-<n>" files beside target whose process no longer runs on
// this machine. Call it where no other save of the same file can run (under the data
// file's lock): a live process's file is never touched either way.
void RemoveLeftovers(const std::filesystem::path& target);

} // namespace sumstack::scores
