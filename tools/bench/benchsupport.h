#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sumstack::bench {

// Process CPU time (user + system) in seconds.
double CpuSeconds();
// Peak resident memory in kilobytes.
long PeakResidentKb();

struct Summary {
    double mean = 0;
    double median = 0;
    double max = 0;
};
Summary Summarise(std::vector<double> values);

void PrintFigure(const std::string& name, double value, const std::string& unit);

// Thrown to end a benchmark early, once what it started is stopped: figures of a program that
// stopped, or of nothing, would mislead.
struct Failed {
    int exitCode = 1;
};
// The exit code of measure, or that of the Failed it throws.
int ExitCodeOf(const std::function<int()>& measure);

} // namespace sumstack::bench
