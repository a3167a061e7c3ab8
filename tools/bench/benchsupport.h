#pragma once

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

} // namespace sumstack::bench
