/*
 * Turns raw readings into the figures the benchmarks print. CPU time is a running total for the
 * whole process, so a caller subtracts two readings around the measured work, while peak memory is
 * a high-water mark that never falls.
 */
#include "tools/bench/benchsupport.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <sys/resource.h>

namespace sumstack::bench {

double CpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long PeakResidentKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

Summary Summarise(std::vector<double> values)
{
    Summary s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    s.mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    // With an even count this is the upper middle value, not an average: 1, 2, 3, 4 gives 3.
    s.median = values[values.size() / 2];
    s.max = values.back();
    return s;
}

void PrintFigure(const std::string& name, double value, const std::string& unit)
{
    std::printf("%-44s %10.3f %s\n", name.c_str(), value, unit.c_str());
}

int ExitCodeOf(const std::function<int()>& measure)
{
    try {
        return measure();
    } catch (const Failed& failed) {
        return failed.exitCode;
    }
}

} // namespace sumstack::bench
