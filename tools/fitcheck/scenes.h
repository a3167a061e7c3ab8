#pragma once

#include <QSize>
#include <QString>

#include <functional>

namespace sumstack::fitcheck {

// One line of the check's report (see fitcheck.cpp), and whether it is a misfit.
struct SceneReport {
    QString line;
    bool misfit = false;
};

// Builds every window of the program for a screen of the given size and shows it in each
// of its states, in both screen modes and the four languages, reporting the places of the
// controls and every text that does not fit.
void RunScenes(QSize screen, const std::function<void(const SceneReport&)>& report);

} // namespace sumstack::fitcheck
