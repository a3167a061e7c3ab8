/*
 * Turns the kernel's counts for a process into readings that are subtracted from one another. A
 * reading of another process comes from its /proc files, while a reading of the calling process
 * takes its totals from getrusage and its per-thread figures from /proc/self/task. Both fill the
 * thread maps through ReadThreads under the key "name/id", and the difference functions match
 * threads by that key before adding them up by name. The counts run from the start of each process
 * or thread, so a rate needs two readings of the same kind.
 */
#include "tools/bench/processcounters.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace sumstack::bench {

namespace {

    // Both labels are matched at position 0 because the second contains the first. stoll skips the
    // blank after the colon.
    int64_t ThreadSwitches(const std::filesystem::path& status)
    {
        std::ifstream in(status);
        int64_t total = 0;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0
                || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total += std::stoll(line.substr(line.find(':') + 1));
        return total;
    }

    // utime + stime of a stat line, in seconds.
    double StatCpu(const std::string& stat)
    {
        // After the name in parentheses: utime and stime are the 12th and 13th fields.
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        // Field 0 is the state letter, so i = 11 and 12 are utime and stime. At 100 ticks a
        // second, 250 and 50 give 3.0 s.
        for (int i = 0; i < 13 && fields >> field; ++i)
            if (i >= 11)
                ticks += std::stod(field);
        return ticks / double(sysconf(_SC_CLK_TCK));
    }

    void ReadThreads(Counters& c, const std::filesystem::path& tasks, const std::string& skip)
    {
        for (const auto& task : std::filesystem::directory_iterator(tasks)) {
            const std::string id = task.path().filename();
            if (id == skip)
                continue;
            std::string name;
            std::getline(std::ifstream(task.path() / "comm"), name);
            c.switches[name + "/" + id] = ThreadSwitches(task.path() / "status");
            std::string stat;
            std::getline(std::ifstream(task.path() / "stat"), stat);
            // A thread may end after it was listed, which leaves the line empty, and StatCpu's
            // substr would throw on that.
            if (!stat.empty())
                c.threadCpu[name + "/" + id] = StatCpu(stat);
        }
    }

    double Now()
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    // What each thread name gained between two readings keyed "name/tid"; the threads of one
    // name are added up, and a thread that started in between counts from zero.
    template <class Value>
    std::map<std::string, Value> GainByName(
        const std::map<std::string, Value>& before, const std::map<std::string, Value>& after)
    {
        std::map<std::string, Value> gain;
        // With "a/7" going from 10 to 15 and a new "a/9" at 4, "a" gains 9. A thread renamed in
        // between has a new key, so its whole count is added.
        for (const auto& [thread, value] : after) {
            const auto old = before.find(thread);
            const std::string name = thread.substr(0, thread.rfind('/'));
            gain[name] += value - (old == before.end() ? Value {} : old->second);
        }
        return gain;
    }

} // namespace

Counters ReadCounters(long pid)
{
    Counters c;
    c.wall = Now();
    const std::filesystem::path proc = "/proc/" + std::to_string(pid);
    std::string stat;
    std::getline(std::ifstream(proc / "stat"), stat);
    c.cpu = StatCpu(stat);
    ReadThreads(c, proc / "task", {});
    return c;
}

Counters ReadCounters()
{
    Counters c;
    c.wall = Now();
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    c.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    c.processSwitches = usage.ru_nvcsw + usage.ru_nivcsw;
    rusage own {};
    getrusage(RUSAGE_THREAD, &own);
    c.ownSwitches = own.ru_nvcsw + own.ru_nivcsw;
    // Take both readings on the same thread, or the second leaves out a different one.
    ReadThreads(c, "/proc/self/task", std::to_string(syscall(SYS_gettid)));
    return c;
}

std::map<std::string, int64_t> SwitchesByThread(const Counters& before, const Counters& after)
{
    return GainByName(before.switches, after.switches);
}

std::map<std::string, double> CpuByThread(const Counters& before, const Counters& after)
{
    return GainByName(before.threadCpu, after.threadCpu);
}

int64_t SwitchesBetween(const Counters& before, const Counters& after)
{
    int64_t total = 0;
    for (const auto& [name, n] : SwitchesByThread(before, after))
        total += n;
    return total;
}

long SmapsKb(long pid, const char* field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    // The colon keeps "Pss" from matching longer names such as "Pss_Anon".
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return -1;
}

} // namespace sumstack::bench
