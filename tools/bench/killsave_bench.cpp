// What kill -9 during saves leaves behind. A child process saves the data file over and
// over (the end-of-run save: lock, read, merge, replace); the parent kills it with SIGKILL
// at a random moment, counts the files beside the data file and checks that the file is
// still one whole record; then the next child goes on. Prints figures only.
//   sumstack_killsave_bench [KILLS [SEED]]
// The folder is a new one under TMPDIR (or /tmp), on that file system.
#include "scores/datafile.h"
#include "scores/datarecord.h"
#include "scores/mergedsave.h"
#include "tools/bench/benchsupport.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace sumstack;
namespace fs = std::filesystem;

namespace {

int Beside(const fs::path& folder, std::string* names = nullptr)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() == "sumstack.dat")
            continue;
        ++count;
        if (names && names->size() < 200)
            *names += " " + entry.path().filename().string();
    }
    return count;
}

bool WholeRecord(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes(
        (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.size() == scores::DataRecordSize && scores::ParseDataRecord(bytes).has_value();
}

// Saves until killed; each save adds one row of its own to the Adding table.
[[noreturn]] void SaveForever(const fs::path& file, unsigned seed)
{
    AppState state;
    scores::ScoreBook book;
    if (scores::LoadDataFile(state, book, file))
        ::_exit(2);
    const scores::ScoreTables loaded = book.scoreTables;
    for (unsigned n = 0;; ++n) {
        scores::InsertScore(book, Operation::Adding, 1, int16_t(1 + (seed + n) % 30000));
        scores::CommitNameEntry(book, Operation::Adding, "k" + std::to_string(n));
        if (scores::SaveMergedDataFile(state, book, loaded, file))
            ::_exit(3);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int kills = argc > 1 ? std::atoi(argv[1]) : 200;
    const unsigned seed = argc > 2 ? unsigned(std::atoi(argv[2])) : 1;
    std::string pattern = (fs::temp_directory_path() / "sumstack-kill-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return 1;
    const fs::path folder(pattern);
    const fs::path file = folder / "sumstack.dat";
    if (scores::SaveDataFile(AppState {}, scores::DefaultScoreBook(), file))
        return 1;

    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(500, 30000);
    int leftAfterKill = 0, killsWithLeftover = 0, broken = 0, failedChildren = 0;
    std::string names;
    for (int k = 0; k < kills; ++k) {
        const pid_t child = ::fork();
        if (child == 0)
            SaveForever(file, seed * 100003u + unsigned(k));
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        failedChildren += !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const int beside = Beside(folder, &names);
        leftAfterKill += beside;
        killsWithLeftover += beside > 0;
        broken += !WholeRecord(file);
    }
    // One more save, as the next player's end of run would do.
    AppState state;
    scores::ScoreBook book;
    const bool loads = !scores::LoadDataFile(state, book, file);
    const bool saves = loads && !scores::SaveMergedDataFile(state, book, book.scoreTables, file);

    std::printf("folder %s, %d kills at 0.5..30 ms, seed %u\n", pattern.c_str(), kills, seed);
    bench::PrintFigure("kills that left a file beside the data file", killsWithLeftover, "");
    bench::PrintFigure("files beside the data file, summed over the kills", leftAfterKill, "");
    if (!names.empty())
        std::printf("  such as:%s\n", names.c_str());
    bench::PrintFigure("files beside it after the next save", Beside(folder), "");
    bench::PrintFigure("kills after which the file was not one whole record", broken, "");
    bench::PrintFigure("children that ended otherwise than by the kill", failedChildren, "");
    bench::PrintFigure("next load and save succeeded (1 yes)", loads && saves ? 1 : 0, "");
    fs::remove_all(folder);
    return 0;
}
