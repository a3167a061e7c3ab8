/*
 * Gives tests real folders, files, user ids and mounts to work against. Folders and mounts are
 * tied to objects whose destructors undo them without throwing. A job that needs other ids runs in
 * a forked child, which sends its string back over a pipe that the parent drains before it waits.
 * Mounting needs root and first tries to move the whole program into a mount namespace of its own.
 */
#include "tests/scores/scratchfiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sumstack::testing {

namespace fs = std::filesystem;

ScratchDir::ScratchDir()
{
    // mkdtemp overwrites the six X's in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "sumstack-scores-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
    // Reachable for the unprivileged child of RunUnprivileged.
    fs::permissions(m_path,
        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
            | fs::perms::others_read | fs::perms::others_exec);
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    // A folder is listed before the iterator opens it, so adding the owner's rights here lets the
    // next increment descend into it and remove_all empty it.
    for (auto it = fs::recursive_directory_iterator(m_path, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        // Both is_directory and permissions follow links; without the link check a folder outside
        // the scratch tree could have its rights changed.
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(m_path, ignored);
}

std::vector<uint8_t> ReadBytes(const fs::path& path)
{
    // A file that cannot be opened gives an empty vector, just as an empty file does.
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(
        reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> FolderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> RunUnprivileged(const std::function<std::string()>& job)
{
    if (::geteuid() != 0)
        return job();
    constexpr uid_t Nobody = 65534;
    // The empty list drops root's further groups too, which could otherwise still grant access.
    return RunAs(UserIds { Nobody, Nobody, {} }, job);
}

std::optional<std::string> RunAs(const UserIds& user, const std::function<std::string()>& job)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string result = "\x01"; // could not take the ids
        // The user id goes last: once root is given up, the process may no longer change its
        // groups.
        if (::setgroups(user.groups.size(), user.groups.data()) == 0
            && ::setresgid(user.group, user.group, user.group) == 0
            && ::setresuid(user.user, user.user, user.user) == 0)
            result = job();
        const ssize_t written = ::write(channel[1], result.data(), result.size());
        ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[256];
    ssize_t n;
    // Ends only when every write end is closed, hence the close above. Reading must come before
    // waitpid: a child with more output than the pipe holds would block in write and never exit.
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    // A result of exactly "\x01" counts as failure, so job must not return it.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0 || result == "\x01")
        return std::nullopt;
    return result;
}

namespace {

    // Once per program: a mount namespace of its own whose mounts do not reach the host.
    void EnterPrivateMountNamespace()
    {
        static const bool entered = [] {
            // Stops here on failure, because the next call would then change how the host's own
            // mounts propagate.
            if (::unshare(CLONE_NEWNS) != 0)
                return false;
            return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        }();
        (void)entered; // without one, mounts are still undone by ~ScratchMount
    }

} // namespace

ScratchMount::ScratchMount(fs::path folder, std::string options)
    : m_folder(std::move(folder))
    , m_options(std::move(options))
{
}

std::unique_ptr<ScratchMount> ScratchMount::Tmpfs(
    const fs::path& folder, const std::string& options, std::string& whyNot)
{
    if (::geteuid() != 0) {
        whyNot = "mounting a tmpfs needs root";
        return nullptr;
    }
    EnterPrivateMountNamespace();
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        whyNot = std::string("mount of a tmpfs failed: ") + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<ScratchMount>(new ScratchMount(folder, options));
}

// MNT_DETACH takes the mount out of the tree even while files on it are open, where a plain
// unmount would fail as busy.
ScratchMount::~ScratchMount() { ::umount2(m_folder.c_str(), MNT_DETACH); }

bool ScratchMount::RemountReadOnly()
{
    // Changes the mount in place, so its files stay; refused while one of them is open for
    // writing.
    return ::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, m_options.c_str())
        == 0;
}

} // namespace sumstack::testing
