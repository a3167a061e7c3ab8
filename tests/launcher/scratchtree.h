#pragma once

#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace sumstack::testing {

// The bytes of the installed default data file in a scratch tree: 2231 bytes, so a copy
// cut short or written twice shows.
extern const std::string DefaultBytes;

// A scratch folder holding an install's defaults folder (prefix/share/sumstack/defaults
// with "sumstack.dat" and "Sumstack.mid"); removed with all it holds.
class ScratchTree {
public:
    ScratchTree();
    ~ScratchTree();
    ScratchTree(const ScratchTree&) = delete;
    ScratchTree& operator=(const ScratchTree&) = delete;

    bool Valid() const { return !m_root.empty(); }
    const std::string& Root() const { return m_root; }
    std::string Path(const std::string& relative) const { return m_root + "/" + relative; }
    std::string Installed() const { return Path("prefix/share/sumstack/defaults"); }

private:
    std::string m_root;
};

std::string ReadAll(const std::string& path);
bool WriteFile(const std::string& path, const std::string& bytes);
bool MakeFolder(const std::string& path); // with its parents
ino_t Inode(const std::string& path);
std::string LinkTarget(const std::string& path); // empty when it is no link
struct stat LinkStatus(const std::string& path);
std::set<std::string> Names(const std::string& folder);

// Runs fn in count processes that start at the same moment; their exit codes (fn's
// results), in order.
std::vector<int> RunAtOnce(int count, const std::function<int()>& fn);

// Whether the test may act as another account ("nobody"): only root can.
bool CanRunAsAnotherAccount();
bool OpenToEveryone(const std::string& folder);
bool GiveToTheOtherAccount(const std::string& path);
// Readies the player's folder as the other account; the failure's line, or an empty
// string when it worked.
std::string PrepareAsAnotherAccount(const std::string& folder, const std::string& installed);

} // namespace sumstack::testing
