/*
 * Turns failures into errors holding a kind for code to test, the system's number and a text for
 * the player. The number is passed in, so a caller can save errno before clean-up calls overwrite
 * it.
 */
#include "scores/datafileerror.h"

#include <cerrno>

namespace sumstack::scores {

DataFileError ErrorFromErrno(int code)
{
    using Kind = DataFileError::Kind;
    // Several numbers share one kind and text; code still tells EACCES from EROFS.
    switch (code) {
    case ENOENT:
        return { Kind::FileNotFound, code, "File not found" };
    case ENAMETOOLONG:
    case EINVAL:
        return { Kind::InvalidFilename, code, "Invalid filename" };
    case EMFILE:
    case ENFILE:
        return { Kind::TooManyOpenFiles, code, "Too many open files" };
    case EACCES:
    case EPERM:
    case EROFS:
        return { Kind::AccessDenied, code, "File access denied" };
    case ENODEV:
    case ENXIO:
        return { Kind::InvalidDrive, code, "Invalid drive" };
    case ENOSPC:
    case EDQUOT:
        return { Kind::DiskFull, code, "Disk full" };
    default:
        return { Kind::Other, code, "I/O error " + std::to_string(code) };
    }
}

DataFileError ReadBeyondEndError()
{
    return { DataFileError::Kind::ReadBeyondEnd, 0, "Read beyond end of file" };
}

} // namespace sumstack::scores
