#pragma once

#include <string>

namespace sumstack::scores {

// Why the data file could not be read or written, with the text the error box shows.
struct DataFileError {
    enum class Kind {
        FileNotFound,
        InvalidFilename,
        TooManyOpenFiles,
        AccessDenied,
        InvalidDrive,
        ReadBeyondEnd,
        DiskFull,
        Other,
    };

    Kind kind = Kind::Other;
    int code = 0; // the system's error number; 0 for ReadBeyondEnd
    std::string message; // "File not found", ..., "I/O error 5"

    bool operator==(const DataFileError&) const = default;
};

// Maps a system error number to its error: ENOENT "File not found"; ENAMETOOLONG and
// EINVAL "Invalid filename"; EMFILE and ENFILE "Too many open files"; EACCES, EPERM and
// EROFS "File access denied"; ENODEV and ENXIO "Invalid drive"; ENOSPC and EDQUOT
// "Disk full"; any other n "I/O error n".
DataFileError ErrorFromErrno(int code);

// The error of a file shorter than one record: "Read beyond end of file".
DataFileError ReadBeyondEndError();

} // namespace sumstack::scores
