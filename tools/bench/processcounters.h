#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace sumstack::bench {

// The whole process's processor time and context switches, read from /proc.
struct Counters {
    double wall = 0; // steady clock, seconds
    double cpu = 0; // user + system of every thread, seconds
    // Voluntary plus involuntary switches of each thread, by "name/id".
    std::map<std::string, int64_t> switches;
    // Processor time (user + system, seconds) of each live thread, by "name/id".
    std::map<std::string, double> threadCpu;
    // Of the reading process only (ReadCounters()): every switch of every thread it ever
    // had, ended ones too (getrusage), and those of the thread that reads.
    int64_t processSwitches = 0;
    int64_t ownSwitches = 0;
};

// Switches of the thread that reads are left out: it is the benchmark's own.
Counters ReadCounters();
// The same of another process (every thread of it). A thread that ended between two
// readings drops out of the switches; its processor time stays counted.
Counters ReadCounters(long pid);
int64_t SwitchesBetween(const Counters& before, const Counters& after);
std::map<std::string, int64_t> SwitchesByThread(const Counters& before, const Counters& after);
// Processor seconds by thread name between two readings (threads alive at the second).
std::map<std::string, double> CpuByThread(const Counters& before, const Counters& after);
// A field of /proc/<pid>/smaps_rollup ("Rss", "Pss", ...) in kilobytes: every mapping of
// the process; -1 when it cannot be read.
long SmapsKb(long pid, const char* field);

} // namespace sumstack::bench
