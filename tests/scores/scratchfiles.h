#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace sumstack::testing {

// A fresh folder under the system's temporary folder, removed with everything in it
// (read-only subfolders included) when the object goes.
class ScratchDir {
public:
    ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir();

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

// Root ignores permission bits, so a check of them means nothing as root. Runs job in
// a child process that has dropped to the user "nobody" when this process is root, or
// right here otherwise, and hands back what job returned. Nothing when the child could
// not drop its privileges. Folders and files the job touches must be reachable for that
// user.
std::optional<std::string> RunUnprivileged(const std::function<std::string()>& job);

// An ordinary user as the system sees a process of theirs: user, primary group and the
// further groups they belong to.
struct UserIds {
    uid_t user;
    gid_t group;
    std::vector<gid_t> groups;
};

// Runs job in a child process that has taken the ids of user (which needs root), and
// hands back what job returned. Nothing when the ids could not be taken.
std::optional<std::string> RunAs(const UserIds& user, const std::function<std::string()>& job);

// A tmpfs mounted on a folder, in a mount namespace of this program's own where the
// system allows (so nothing outlives the program), unmounted when the object goes.
class ScratchMount {
public:
    // Nothing, with the reason in whyNot, when mounting is not possible here.
    static std::unique_ptr<ScratchMount> Tmpfs(
        const std::filesystem::path& folder, const std::string& options, std::string& whyNot);
    ~ScratchMount();

    bool RemountReadOnly();

private:
    ScratchMount(std::filesystem::path folder, std::string options);

    std::filesystem::path m_folder;
    std::string m_options;
};

} // namespace sumstack::testing
