// The launcher "sumstack" on the path: readies the player's own folder and starts the
// game there. The game keeps its settings and high scores in "sumstack.dat" in the folder
// it runs in and plays "Sumstack.mid" from there; it reads no command line itself.

#include "app/launcher/failurebox.h"
#include "app/launcher/playerfolder.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// The installed folders, from the launcher's own place: it is <prefix>/<bindir>/sumstack.
std::string UnderPrefix(const std::string& prefix, const std::string& folder)
{
    return folder.starts_with('/') ? folder : prefix + "/" + folder;
}

std::string Prefix()
{
    char self[PATH_MAX] = {};
    if (!::realpath("/proc/self/exe", self))
        return {};
    std::string path(self);
    for (int up = 0; up < 2 && path.rfind('/') != std::string::npos; ++up)
        path.erase(path.rfind('/'));
    return path;
}

[[noreturn]] void Stop(const sumstack::launcher::Failure& failure)
{
    sumstack::launcher::ShowFailure(failure.Line());
    std::exit(1);
}

} // namespace

int main()
{
    using namespace sumstack::launcher;
    const std::string prefix = Prefix();
    if (prefix.empty())
        Stop({ "find its own place", "/proc/self/exe", std::strerror(errno) });
    const std::string installed = UnderPrefix(prefix, SUMSTACK_DEFAULTS_DIR);
    const std::string program = UnderPrefix(prefix, SUMSTACK_PROGRAM_DIR) + "/sumstack";

    const std::string folder = PlayerFolder(CurrentHomes());
    if (folder.empty())
        Stop({ "find the player's folder", "(HOME, XDG_DATA_HOME)",
            "neither is set and the account has no home folder" });
    if (const auto failure = PreparePlayerFolder(folder, installed))
        Stop(*failure);
    if (::chdir(folder.c_str()) != 0)
        Stop({ "enter the player's folder", folder, std::strerror(errno) });
    char name[] = "sumstack";
    char* const arguments[] = { name, nullptr };
    ::execv(program.c_str(), arguments);
    Stop({ "start the game", program, std::strerror(errno) });
}
