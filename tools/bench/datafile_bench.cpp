// How long the data file takes to load and to save (with its flushes to disk), in a
// temporary folder on the file system of TMPDIR (or /tmp). Prints figures only.
//   sumstack_datafile_bench [LOADS [SAVES]]
#include "scores/datafile.h"
#include "tools/bench/benchsupport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace sumstack;
using Clock = std::chrono::steady_clock;

namespace {

// Times each call of step separately and returns the lengths in microseconds, in run order. A step
// returns true on success; the first false ends the whole process with exit code 1, so no figures
// are printed from a failed run.
template <typename Step> std::vector<double> TimeRuns(int runs, Step step)
{
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        if (!step()) {
            std::fprintf(stderr, "step failed in run %d\n", i);
            std::exit(1);
        }
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return micros;
}

void Report(const std::string& what, const std::vector<double>& micros)
{
    const bench::Summary s = bench::Summarise(micros);
    bench::PrintFigure(
        what + " median (" + std::to_string(micros.size()) + " runs)", s.median, "us");
    bench::PrintFigure(what + " mean", s.mean, "us");
    bench::PrintFigure(what + " max", s.max, "us");
}

} // namespace

int main(int argc, char** argv)
{
    // Text that is not a number reads as 0, which means no runs and figures of zero from
    // Summarise.
    const int loads = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int saves = argc > 2 ? std::atoi(argv[2]) : 500;
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "sumstack-bench-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so from here on pattern holds the real folder's
    // name.
    if (!::mkdtemp(pattern.data()))
        return 1;
    const fs::path file = fs::path(pattern) / "sumstack.dat";

    AppState state;
    scores::ScoreBook book = scores::DefaultScoreBook();
    // The load runs need a file to read, so one is saved before any timing starts. A true result
    // means failure, which is why the timed steps below negate it.
    if (scores::SaveDataFile(state, book, file))
        return 1;
    std::printf("data file in %s\n", pattern.c_str());
    Report(
        "LoadDataFile", TimeRuns(loads, [&] { return !scores::LoadDataFile(state, book, file); }));
    Report(
        "SaveDataFile", TimeRuns(saves, [&] { return !scores::SaveDataFile(state, book, file); }));
    fs::remove_all(pattern);
    return 0;
}
