/*
 * Builds and removes a temporary install for the launcher tests, with small file helpers that
 * report failure by their return value. Two helpers fork: one releases several children at the
 * same moment and collects their exit codes, the other readies a folder under a different account
 * and passes the resulting line back through a pipe. Running as that account and giving files to
 * it need root, so tests ask CanRunAsAnotherAccount first.
 */
#include "tests/launcher/scratchtree.h"

#include "app/launcher/playerfolder.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sumstack::testing {

namespace {

    std::string Pattern()
    {
        std::string bytes(2231, '\0');
        // The values run 3, 10, 17 and so on, wrap past 255 and include zero bytes (at i = 219),
        // so a copy that stops at a zero is noticed.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 + 3);
        return bytes;
    }

    int RemoveOne(const char* path, const struct stat*, int type, struct FTW*)
    {
        // FTW_DEPTH reports a folder as FTW_DP after its contents, when rmdir can succeed.
        return type == FTW_DP ? ::rmdir(path) : ::unlink(path);
    }

    int OpenUp(const char* path, const struct stat*, int type, struct FTW*)
    {
        // Tests leave folders with mode 0555, whose entries an ordinary owner could not delete.
        if (type == FTW_D || type == FTW_DNR)
            ::chmod(path, 0700);
        return 0;
    }

    const passwd* Other() { return ::getpwnam("nobody"); }

} // namespace

const std::string DefaultBytes = Pattern();

ScratchTree::ScratchTree()
{
    char name[] = "/tmp/sumstack-launcher-XXXXXX";
    // mkdtemp writes the final name into the array. On failure m_root stays empty and the
    // destructor removes nothing.
    if (!::mkdtemp(name))
        return;
    m_root = name;
    if (!MakeFolder(Installed()) || !WriteFile(Installed() + "/sumstack.dat", DefaultBytes)
        || !WriteFile(Installed() + "/Sumstack.mid", "MThd music"))
        m_root.clear();
}

ScratchTree::~ScratchTree()
{
    if (m_root.empty())
        return;
    ::nftw(m_root.c_str(), OpenUp, 16, FTW_PHYS);
    ::nftw(m_root.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
}

std::string ReadAll(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A missing file reads the same as an empty one.
    if (fd < 0)
        return {};
    std::string bytes;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, std::size_t(got));
    ::close(fd);
    return bytes;
}

bool WriteFile(const std::string& path, const std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // A short write counts as failure, and close runs in either case.
    const bool written = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    return ::close(fd) == 0 && written;
}

bool MakeFolder(const std::string& path)
{
    // For /tmp/a/b this makes /tmp, /tmp/a and /tmp/a/b in turn, accepting those that exist; the
    // search starts at 1 to skip the leading slash.
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string part = path.substr(0, end);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (end == std::string::npos)
            return true;
    }
}

ino_t Inode(const std::string& path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

std::string LinkTarget(const std::string& path)
{
    char target[4096];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    // readlink adds no closing zero, so the length sets the end.
    return length < 0 ? std::string() : std::string(target, std::size_t(length));
}

struct stat LinkStatus(const std::string& path)
{
    struct stat status { };
    ::lstat(path.c_str(), &status);
    return status;
}

std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.insert(name);
        }
        ::closedir(dir);
    }
    return names;
}

std::vector<int> RunAtOnce(int count, const std::function<int()>& fn)
{
    int gate[2];
    if (::pipe(gate) != 0)
        return {};
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = ::fork();
        // The child closes its own writing end, or its read would never see the end of the pipe.
        // Leaving by _exit keeps it from running the destructors that would delete the parent's
        // tree.
        if (child == 0) {
            ::close(gate[1]);
            char byte = 0;
            while (::read(gate[0], &byte, 1) < 0 && errno == EINTR) { }
            ::_exit(fn());
        }
        children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]); // every child reads the end of the pipe at once
    std::vector<int> codes;
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child killed by a signal gives 128 plus its number, such as 139 for signal 11.
        codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }
    return codes;
}

bool CanRunAsAnotherAccount() { return ::geteuid() == 0 && Other(); }

bool OpenToEveryone(const std::string& folder) { return ::chmod(folder.c_str(), 0755) == 0; }

bool GiveToTheOtherAccount(const std::string& path)
{
    const passwd* other = Other();
    return other && ::chown(path.c_str(), other->pw_uid, other->pw_gid) == 0;
}

std::string PrepareAsAnotherAccount(const std::string& folder, const std::string& installed)
{
    const passwd* other = Other();
    int report[2];
    if (!other || ::pipe(report) != 0)
        return "no other account";
    const uid_t uid = other->pw_uid;
    const gid_t gid = other->pw_gid;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        // Groups go first and the user last, since after setuid the process may no longer change
        // its groups.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        const auto failure = launcher::PreparePlayerFolder(folder, installed);
        const std::string line = failure ? failure->Line() : "";
        const bool sent = ::write(report[1], line.data(), line.size()) == ssize_t(line.size());
        ::_exit(sent ? 0 : 3);
    }
    ::close(report[1]);
    std::string line;
    char buffer[512];
    ssize_t got = 0;
    // Reading to the end before waitpid keeps a child from blocking on a full pipe.
    while ((got = ::read(report[0], buffer, sizeof buffer)) > 0)
        line.append(buffer, std::size_t(got));
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the other account's process failed";
    return line;
}

} // namespace sumstack::testing
