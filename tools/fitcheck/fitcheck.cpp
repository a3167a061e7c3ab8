// Renders every window of the program offscreen, in the four languages and both screen
// modes on the screen it runs on, and reports every text that runs out of its control, is
// cut by a parent or overlaps another text. It also lists where each named control of
// each window stands, for the fit test to compare with the design's places.
//
//   sumstack_fitcheck            (on Qt's offscreen platform with a screen of the asked size)
//
// Each line is tab-separated:
//   checked WINDOW  LANGUAGE  CASE  TEXTS     (a window checked, with how many texts)
//   misfit  WINDOW  CONTROL  LANGUAGE  CASE  PROBLEM
//   place   WINDOW  CONTROL  CASE  LEFT,TOP,WIDTH,HEIGHT   (in the control's parent; the
//                                                           window's frame as "-")
// The exit code is 1 when anything does not fit. fit-all.sh runs it for every screen case.
// With SUMSTACK_FIT_PICTURES set to a folder, it also saves a picture of each window as
// checked there (the gallery is made from them).

#include "tools/fitcheck/scenes.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    int misfits = 0;
    sumstack::fitcheck::RunScenes(screen, [&](const sumstack::fitcheck::SceneReport& report) {
        std::fputs(report.line.toUtf8().constData(), stdout);
        std::fputc('\n', stdout);
        misfits += report.misfit;
    });
    std::fflush(stdout);
    return misfits ? 1 : 0;
}
