/*
 * Works out where the player's files live and readies that folder so that repeated or simultaneous
 * starts reach the same result. CurrentHomes gathers the candidates, PlayerFolder picks one, and
 * PreparePlayerFolder makes the folders, copies the data file and links the music. No lock is
 * used: the steps rely on system calls that refuse a name already taken or swap a link in one go,
 * and EEXIST counts as another start's success. Errors travel back as a Failure built from errno,
 * which is saved wherever clean-up calls could overwrite it.
 */
#include "app/launcher/playerfolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace sumstack::launcher {

namespace {

    const char* const DataName = "sumstack.dat";
    const char* const MusicName = "Sumstack.mid";
    // Far above the 2231 bytes of a data file; a larger default is not one.
    const off_t DefaultFileLimit = 1 << 20;

    bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

    // Unset and empty variables both come back as an empty string, which IsAbsolute then rejects.
    std::string Value(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? value : "";
    }

    Failure Fail(std::string action, std::string path, int error)
    {
        return { std::move(action), std::move(path), std::strerror(error) };
    }

    // Creates the folder and its missing parents. Another start creating the same folder
    // at the same moment is no failure.
    std::optional<Failure> MakeFolders(const std::string& folder)
    {
        // Starts at 1 to step over the leading slash and runs to size() so that the last part is
        // included: "/a/b" is handled as "/a", then "/a/b". A doubled or trailing slash only
        // yields a part that exists already.
        for (std::size_t end = 1; end <= folder.size(); ++end) {
            if (end < folder.size() && folder[end] != '/')
                continue;
            const std::string part = folder.substr(0, end);
            struct stat status { };
            // stat follows links, so a symbolic link to a folder is accepted as a parent.
            if (::stat(part.c_str(), &status) == 0) {
                if (!S_ISDIR(status.st_mode))
                    return Fail("create the player's folder", folder, ENOTDIR);
                continue;
            }
            // New folders are open to the player alone. EEXIST covers a folder that appeared
            // between the stat above and this call.
            if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
                return Fail("create the player's folder", folder, errno);
        }
        return std::nullopt;
    }

    // Owns one file descriptor and closes it on every way out of a function. Copying is deleted
    // because two owners would close the same number twice; a negative value means that the open
    // failed and there is nothing to close.
    struct Descriptor {
        int fd = -1;
        explicit Descriptor(int value)
            : fd(value)
        {
        }
        ~Descriptor()
        {
            if (fd >= 0)
                ::close(fd);
        }
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
    };

    // Returns the whole file, or nothing with the cause in error; error is left alone on success.
    std::optional<std::vector<char>> ReadSmallFile(const std::string& path, int& error)
    {
        Descriptor in(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        struct stat status { };
        if (in.fd < 0 || ::fstat(in.fd, &status) != 0) {
            error = errno;
            return std::nullopt;
        }
        // Checked on the open descriptor, so the answer concerns the very file that is read. The
        // size limit also bounds the allocation below.
        if (!S_ISREG(status.st_mode) || status.st_size > DefaultFileLimit) {
            error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
            return std::nullopt;
        }
        std::vector<char> bytes(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(in.fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            // A read of 0 here means that the file became shorter than fstat reported. It is
            // passed on as EIO, since a partial default must not be copied.
            if (got <= 0) {
                error = got < 0 ? errno : EIO;
                return std::nullopt;
            }
            done += static_cast<std::size_t>(got);
        }
        return bytes;
    }

    // Repeats after short writes and interrupted calls until every byte is taken.
    bool WriteAll(int fd, const std::vector<char>& bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += static_cast<std::size_t>(put);
        }
        // The data is flushed before the caller gives the file its final name, so that a system
        // crash does not leave that name on missing contents.
        return ::fsync(fd) == 0;
    }

    // The mode an ordinary newly created file would get: a mask of 022 gives 0644. The mask can
    // only be read by setting it, so it is put back at once; it belongs to the whole process, and
    // a file created by another thread in between would miss it.
    mode_t FileMode()
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }

    // Puts the complete bytes under the name unless something is there already (which
    // is no failure: another start was first). A file without a name (where the file
    // system has them) leaves nothing behind when the start is cut off.
    std::optional<Failure> CreateWhole(const std::string& target, const std::vector<char>& bytes)
    {
        // The temporary file has to be in the target's own folder, because a hard link cannot
        // cross file systems.
        const std::string folder = target.substr(0, target.rfind('/'));
        const char* action = "copy the default data file to";
        Descriptor unnamed(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, FileMode()));
        if (unnamed.fd >= 0) {
            if (!WriteAll(unnamed.fd, bytes))
                return Fail(action, target, errno);
            // An unnamed file has no path of its own to link from. Its entry under /proc/self/fd
            // is a symbolic link, which linkat must follow to reach the file itself.
            const std::string self = "/proc/self/fd/" + std::to_string(unnamed.fd);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0
                || errno == EEXIST)
                return std::nullopt;
            // These errors can mean that this way of linking does not work here, for example
            // because /proc is not mounted, so the named file below is tried. Others, such as a
            // full disk, end the attempt.
            if (errno != ENOENT && errno != EXDEV && errno != EPERM && errno != EOPNOTSUPP)
                return Fail(action, target, errno);
        } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) {
            return Fail(action, target, errno);
        }
        // A named temporary file, then a link to the final name that refuses to replace.
        std::string temporary = target + ".new-XXXXXX";
        // mkstemp replaces the X characters in the string itself, so temporary holds the real name
        // for the link and the unlink that follow.
        Descriptor named(::mkstemp(temporary.data()));
        if (named.fd < 0)
            return Fail(action, target, errno);
        // mkstemp makes the file with mode 0600. fchmod does not apply the umask, which is why
        // FileMode has taken it off already.
        const bool written = WriteAll(named.fd, bytes) && ::fchmod(named.fd, FileMode()) == 0;
        int error = errno;
        bool placed = false;
        if (written) {
            // link fails with EEXIST where a plain rename would overwrite the player's data file.
            placed = ::link(temporary.c_str(), target.c_str()) == 0 || errno == EEXIST;
            error = errno;
            // A file system without hard links: a rename that refuses to replace.
            if (!placed)
                placed = ::syscall(SYS_renameat2, AT_FDCWD, temporary.c_str(), AT_FDCWD,
                             target.c_str(), 1 /* RENAME_NOREPLACE */)
                        == 0
                    || errno == EEXIST;
        }
        ::unlink(temporary.c_str());
        // Uses the saved error, as the unlink before it may have changed errno.
        if (!placed)
            return Fail(action, target, error);
        return std::nullopt;
    }

    std::optional<Failure> GiveDataFile(const std::string& folder, const std::string& installed)
    {
        const std::string target = folder + "/" + DataName;
        // lstat looks at the name itself, so even a link that leads nowhere counts as the player's
        // own and is kept.
        struct stat status { };
        if (::lstat(target.c_str(), &status) == 0)
            return std::nullopt; // the player's own, whatever it holds
        const std::string source = installed + "/" + DataName;
        int error = 0;
        const auto bytes = ReadSmallFile(source, error);
        if (!bytes)
            return Fail("read the default data file", source, error);
        return CreateWhole(target, *bytes);
    }

    // Gives the text stored in the link without resolving it, or an empty string on failure, which
    // never equals the music's path. readlink adds no terminating zero, so the string is cut to
    // the returned length.
    std::string LinkTarget(const std::string& path)
    {
        std::string target(4096, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return {};
        target.resize(static_cast<std::size_t>(length));
        return target;
    }

    std::optional<Failure> LinkMusic(const std::string& folder, const std::string& installed)
    {
        const std::string music = installed + "/" + MusicName;
        const std::string link = folder + "/" + MusicName;
        const char* action = "link the music as";
        // The second round is reached only when the name was free at the lstat but taken by the
        // time of the symlink call.
        for (int attempt = 0; attempt < 2; ++attempt) {
            struct stat status { };
            if (::lstat(link.c_str(), &status) == 0) {
                if (!S_ISLNK(status.st_mode) || LinkTarget(link) == music)
                    return std::nullopt; // a file of the player's, or the right link
                // A link to another place (an earlier install): pointed here in one step.
                const std::string fresh = link + ".new-" + std::to_string(::getpid());
                ::unlink(fresh.c_str());
                // rename replaces the old link in a single step, so another start never finds the
                // name absent. The process number in the temporary name keeps simultaneous starts
                // from using the same one.
                if (::symlink(music.c_str(), fresh.c_str()) == 0
                    && ::rename(fresh.c_str(), link.c_str()) == 0)
                    return std::nullopt;
                const int error = errno;
                ::unlink(fresh.c_str());
                // An old link that still leads to music is good enough for this start.
                if (::stat(link.c_str(), &status) == 0 && S_ISREG(status.st_mode))
                    return std::nullopt;
                // Reached only when the old link could not be replaced and does not lead to a
                // regular file either.
                return Fail(action, link, error);
            }
            if (::symlink(music.c_str(), link.c_str()) == 0)
                return std::nullopt;
            if (errno != EEXIST)
                return Fail(action, link, errno);
            // Another start made it a moment ago: look at what it made.
        }
        return std::nullopt;
    }

} // namespace

std::string PlayerFolder(const Homes& homes)
{
    if (IsAbsolute(homes.xdgDataHome))
        return homes.xdgDataHome + "/sumstack";
    // A relative HOME is passed over just like an empty one, in favour of the account's home.
    const std::string& home = IsAbsolute(homes.home) ? homes.home : homes.accountHome;
    if (!IsAbsolute(home))
        return {};
    // The slash check keeps a home of "/" from giving "//.local"; the result is
    // "/.local/share/sumstack".
    return home + (home.back() == '/' ? "" : "/") + ".local/share/sumstack";
}

Homes CurrentHomes()
{
    Homes homes { Value("XDG_DATA_HOME"), Value("HOME"), {} };
    // The record lies in storage that the C library may reuse, so the path is copied at once. An
    // account without an entry leaves accountHome empty.
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir)
        homes.accountHome = account->pw_dir;
    return homes;
}

std::string Failure::Line() const
{
    // The action has to read on from "cannot" and straight into the path, which is why some
    // actions end in "to" or "as".
    return "Sumstack cannot " + action + " " + path + ": " + reason;
}

std::optional<Failure> PreparePlayerFolder(const std::string& folder, const std::string& installed)
{
    // The folder comes first because both later steps create names inside it. Finished steps are
    // not undone after a failure; the next start finds them done and carries on from there.
    if (auto failure = MakeFolders(folder))
        return failure;
    if (auto failure = GiveDataFile(folder, installed))
        return failure;
    return LinkMusic(folder, installed);
}

} // namespace sumstack::launcher
