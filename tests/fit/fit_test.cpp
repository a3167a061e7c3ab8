// Every window of the program, in each of its states, in the four languages and on the
// seven screen cases: every text lies inside its control, is not cut by a parent or
// covered by another control, and overlaps no other text; and the controls stand where the
// design puts them. The check itself is the program sumstack_fitcheck, run here once per
// screen size on Qt's offscreen platform.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Screen {
    int width;
    int height;
};

constexpr Screen Screens[] = { { 640, 480 }, { 800, 600 }, { 1024, 768 }, { 1280, 1024 } };

// The check's report for all screens, by kind of line.
struct Report {
    std::vector<QStringList> misfits;
    std::map<std::tuple<QString, QString, QString>, QString> places; // scene, control, case
    std::map<std::tuple<QString, QString, QString>, int> checked; // scene, language, case
};

Report RunCheck()
{
    Report report;
    QTemporaryDir folder;
    EXPECT_TRUE(folder.isValid());
    for (const Screen screen : Screens) {
        const QString config = folder.filePath(QStringLiteral("%1.json").arg(screen.height));
        QFile file(config);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("{ \"screens\": [ { \"name\": \"screen\", \"x\": 0, \"y\": 0, "
                                  "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                                  "\"logicalBaseDpi\": 96, \"dpr\": 1 } ] }")
                       .arg(screen.width)
                       .arg(screen.height)
                       .toUtf8());
        file.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(
            QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QString::fromLocal8Bit(qgetenv("FIT_CHECK")), {});
        EXPECT_TRUE(process.waitForFinished(300000));
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const QStringList f = line.split(QLatin1Char('\t'));
            if (f[0] == QLatin1String("misfit") && f.size() >= 6)
                report.misfits.push_back(f);
            else if (f[0] == QLatin1String("place") && f.size() == 5)
                report.places[{ f[1], f[2], f[3] }] = f[4];
            else if (f[0] == QLatin1String("checked") && f.size() == 5)
                report.checked[{ f[1], f[2], f[3] }] = f[4].toInt();
        }
    }
    return report;
}

const Report& TheReport()
{
    static const Report report = RunCheck();
    return report;
}

const char* const Languages[] = { "English", "Spanish", "Dutch", "Frisian" };
const char* const Cases[] = { "480 partial", "480 full", "600 partial", "600 full", "768 partial",
    "768 full", "1280x1024 partial", "1280x1024 full" };

TEST(FitCheck, NoTextRunsOutOfItsControlIsCutOrOverlapsAnother)
{
    const Report& report = TheReport();
    for (const QStringList& misfit : report.misfits)
        ADD_FAILURE() << misfit[1].toStdString() << " / " << misfit[2].toStdString() << " / "
                      << misfit[3].toStdString() << " / " << misfit[4].toStdString() << ": "
                      << misfit.mid(5).join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(report.misfits.empty()) << report.misfits.size() << " misfits";
}

// The states every window is checked in, with at least how many texts each shows (the
// captions and lines the Parts give that window in that state).
TEST(FitCheck, EveryWindowIsCheckedInEveryStateLanguageAndCase)
{
    const struct {
        const char* scene;
        int texts;
    } scenes[] = {
        { "start-up dialog", 4 }, // subtitle, three buttons
        { "start-up dialog, slow start", 5 }, // and the notice
        { "start-up dialog, sound off", 5 },
        { "start-up dialog, sound off, screen switched", 6 }, // both notices
        { "start-up dialog, sound on, screen switched", 5 },
        { "splash", 1 },
        { "main menu", 6 }, // the six buttons of the command column
        { "main menu, language panel", 10 }, // and the four language buttons
        { "level chooser 1", 6 },
        { "level chooser 1, level 20", 7 },
        { "level chooser 1, warning", 7 }, // and the warning line
        { "level chooser 1, how to play", 12 },
        { "level chooser 2, how to play", 12 },
        { "level chooser 3, how to play", 12 },
        { "level chooser 4, how to play", 12 },
        { "play window", 7 },
        { "play window, instructions", 20 },
        { "high scores, name editor", 40 },
        { "high scores, name typed", 41 },
        { "high scores", 40 },
        { "high scores, browsing", 44 },
        { "information page 1", 8 },
        { "information page 2", 30 },
        { "information page 3", 28 },
        { "information page 4", 30 },
        { "information page 5", 10 },
    };
    const Report& report = TheReport();
    for (const char* c : Cases)
        for (const char* language : Languages)
            for (const auto& scene : scenes) {
                const auto found = report.checked.find({ QString::fromLatin1(scene.scene),
                    QString::fromLatin1(language), QString::fromLatin1(c) });
                if (found == report.checked.end()) {
                    ADD_FAILURE() << scene.scene << " / " << language << " / " << c
                                  << " was not checked";
                    continue;
                }
                EXPECT_GE(found->second, scene.texts)
                    << scene.scene << " / " << language << " / " << c;
            }
    // The boxes: the question on leaving the name empty in every language, the warning of
    // a shrunk screen.
    std::set<QString> boxes;
    for (const auto& [key, texts] : report.checked)
        if (std::get<0>(key).startsWith(QLatin1String("box ")))
            boxes.insert(std::get<0>(key));
    EXPECT_GE(boxes.size(), 5u);
}

// A place: left, top, width, height; -1 where the design gives nothing.
struct Place {
    int left, top, width = -1, height = -1;
};

// The six layout cases in this order: 480 partial, 480 full, 600 partial, 600 full,
// 768 partial, 768 full. The 1280x1024 screen is laid out as the 768 class.
using PerCase = std::array<Place, 6>;

struct Expected {
    const char* scene;
    const char* control;
    PerCase places;
};

PerCase Sized(PerCase places, int width, int height)
{
    for (Place& p : places) {
        p.width = width;
        p.height = height;
    }
    return places;
}

PerCase Everywhere(Place place) { return { place, place, place, place, place, place }; }

PerCase FullScreenOnly()
{
    const Place unknown { -1, -1 };
    return { unknown, { 0, 0, 640, 480 }, unknown, { 0, 0, 800, 600 }, unknown,
        { 0, 0, 1024, 768 } };
}

std::vector<Expected> DesignPlaces()
{
    std::vector<Expected> expected;
    auto add = [&](const char* scene, const char* control, PerCase places) {
        expected.push_back({ scene, control, places });
    };
    // The main menu: its frame and its panels by case; the buttons in their panels.
    const char* menu = "main menu, language panel";
    // The partial frames are the window manager's business (the offscreen platform adds a
    // frame of its own): only the full-screen windows are checked here.
    add(menu, "-", FullScreenOnly());
    add(menu, "client/Panel1",
        Sized({ { { 477, 142 }, { 544, 188 }, { 608, 244 }, { 640, 276 }, { 616, 268 },
                  { 746, 328 } } },
            89, 117));
    add(menu, "client/Panel3",
        { { { 64, 18 }, { 105, 100 }, { 152, 112 }, { 184, 152 }, { 144, 152 }, { 274, 212 } } });
    add(menu, "client/Panel4",
        Sized({ { { 320, 52 }, { 379, 130 }, { 432, 166 }, { 464, 200 }, { 432, 192 },
                  { 562, 252 } } },
            177, 241));
    const struct {
        const char* name;
        int top;
    } column[] = { { "client/Panel4/BitBtn5", 29 }, { "client/Panel4/BitBtn6", 62 },
        { "client/Panel4/BitBtn17", 94 }, { "client/Panel4/BitBtn7", 126 },
        { "client/Panel4/BitBtn9", 158 }, { "client/Panel4/BitBtn8", 190 } };
    for (const auto& button : column)
        add(menu, button.name, Everywhere({ 28, button.top, 107, 27 }));
    const struct {
        const char* name;
        int top;
    } languages[] = { { "client/Panel1/BitBtn10", 4 }, { "client/Panel1/BitBtn11", 32 },
        { "client/Panel1/BitBtn12", 60 }, { "client/Panel1/BitBtn13", 88 } };
    for (const auto& button : languages)
        add(menu, button.name, Everywhere({ 8, button.top, 75, 25 }));

    // The level chooser with its how-to-play panel open.
    const char* chooser = "level chooser 1, how to play";
    add(chooser, "Panel2",
        Sized({ { { 0, 31 }, { 16, 66 }, { 8, 125 }, { 28, 136 }, { 38, 146 }, { 128, 206 } } },
            217, 297));
    add("level chooser 1, warning", "Panel1",
        Sized({ { { 209, 290 }, { 222, 250 }, { 232, 320 }, { 252, 320 }, { 262, 330 },
                  { 352, 390 } } },
            309, 25));
    add(chooser, "Edit1",
        Sized({ { { 266, 193 }, { 289, 193 }, { 332, 263 }, { 352, 263 }, { 362, 273 },
                  { 452, 333 } } },
            53, 32));
    add(chooser, "Label1",
        Sized({ { { 216, 130 }, { 233, 130 }, { 276, 200 }, { 296, 200 }, { 306, 210 },
                  { 396, 270 } } },
            191, 20));
    // On the 480 partial screen the name stands in the part of its place right of the
    // how-to-play panel (which ends at 216), so that it does not cover the panel's heading.
    PerCase name = Sized(
        { { { 164, 48 }, { 197, 48 }, { 240, 100 }, { 260, 100 }, { 270, 110 }, { 360, 170 } } },
        245, 41);
    name[0] = { 219, 48, 164 + 245 - 219, 41 };
    add(chooser, "Panel3", name);
    add(chooser, "Panel4",
        Sized({ { { 405, 67 }, { 467, 87 }, { 525, 160 }, { 560, 160 }, { 570, 170 },
                  { 660, 230 } } },
            129, 249));
    add(chooser, "BitBtn4",
        Sized({ { { 149, 334 }, { 181, 374 }, { 219, 414 }, { 244, 444 }, { 244, 454 },
                  { 344, 514 } } },
            89, 25));
    add(chooser, "BitBtn2",
        Sized({ { { 257, 334 }, { 289, 374 }, { 327, 414 }, { 352, 444 }, { 352, 454 },
                  { 452, 514 } } },
            85, 25));
    add(chooser, "BitBtn1",
        Sized({ { { 357, 334 }, { 389, 374 }, { 427, 414 }, { 452, 444 }, { 452, 454 },
                  { 552, 514 } } },
            81, 25));

    // The high-score window while browsing (every operation button shown).
    const char* scores = "high scores, browsing";
    add(scores, "-", FullScreenOnly());
    add(scores, "BitBtn2",
        { { { 40, 360 }, { 55, 420 }, { 637, 308 }, { 676, 344 }, { 660, 344 }, { 812, 389 } } });
    add(scores, "BitBtn3",
        { { { 150, 360 }, { 165, 420 }, { 637, 336 }, { 676, 372 }, { 660, 372 }, { 812, 417 } } });
    add(scores, "BitBtn5",
        { { { 260, 360 }, { 275, 420 }, { 637, 364 }, { 676, 400 }, { 660, 400 }, { 812, 445 } } });
    add(scores, "BitBtn6",
        { { { 370, 360 }, { 385, 420 }, { 637, 392 }, { 676, 428 }, { 660, 428 }, { 812, 473 } } });
    add(scores, "BitBtn1",
        { { { 490, 360 }, { 505, 420 }, { 649, 468 }, { 684, 505 }, { 658, 524 }, { 824, 569 } } });
    // The grid's first and last name panels: 166,220 and 446,420 moved by the case's offset.
    add(scores, "Panel1",
        { { { 66, 100 }, { 81, 150 }, { 136, 185 }, { 166, 220 }, { 156, 220 }, { 283, 265 } } });
    add(scores, "Panel12",
        { { { 346, 300 }, { 361, 350 }, { 416, 385 }, { 446, 420 }, { 436, 420 }, { 563, 465 } } });

    // The information window on its Game Instructions page.
    const char* info = "information page 2";
    add(info, "InfoContent/Panel3",
        Sized({ { { 0, 0 }, { 0, 0 }, { 6, 0 }, { 56, 19 }, { 36, 25 }, { 144, 80 } } }, 649, 27));
    add(info, "InfoContent/Panel1",
        { { { 22, 10, 531, 470 }, { 57, 10, 531, 468 }, { 88, 22, 531, 512 }, { 138, 48, 531, 533 },
            { 118, 47, 531, 533 }, { 230, 100, 531, 533 } } });
    add(info, "InfoContent/Panel1/Panel2", Everywhere({ 356, 20, 153, 213 }));
    const struct {
        const char* name;
        int width;
        int partial480;
        int full480;
        int design;
    } bar[] = { { "InfoContent/Panel3/BitBtn3", 65, 4, 37, 67 },
        { "InfoContent/Panel3/BitBtn2", 101, 71, 104, 134 },
        { "InfoContent/Panel3/BitBtn6", 111, 173, 206, 236 },
        { "InfoContent/Panel3/BitBtn7", 106, 285, 318, 348 },
        { "InfoContent/Panel3/BitBtn8", 75, 453, 486, 516 },
        { "InfoContent/Panel3/BitBtn1", 37, 530, 563, 593 } };
    for (const auto& button : bar) {
        const Place design { button.design, 4, button.width, 21 };
        add(info, button.name,
            { { { button.partial480, 4, button.width, 21 }, { button.full480, 4, button.width, 21 },
                design, design, design, design } });
    }

    // The start-up dialog with both notices shown.
    const char* dialog = "start-up dialog, sound off, screen switched";
    add(dialog, "-", Everywhere({ -1, -1, 502 }));
    add(dialog, "Label1", Everywhere({ 128, 16 }));
    add(dialog, "BitBtn1", Everywhere({ 32, 296, 145, 29 }));
    add(dialog, "BitBtn3", Everywhere({ 192, 296, 153, 29 }));
    add(dialog, "BitBtn2", Everywhere({ 360, 296, 113, 29 }));
    add(dialog, "Label111", Everywhere({ 24, 336 }));
    add(dialog, "Label6", Everywhere({ 32, 352 }));

    // The play window.
    const char* play = "play window";
    add(play, "-", FullScreenOnly());
    add(play, "Panel2",
        { { { 162, 10, 270, 403 }, { 182, 30, 270, 403 }, { 191, 12, 342, 517 },
            { 211, 20, 369, 555 }, { 211, 30, 369 }, { 323, 104, 369 } } });
    add(play, "Panel3",
        { { { 32, 30 }, { 52, 40 }, { 47, 20 }, { 72, 40 }, { 72, 50 }, { 184, 124 } } });
    add(play, "BitBtn1",
        { { { 487, 372 }, { 505, 377 }, { 600, 499 }, { 640, 522 }, { 640, 532 }, { 752, 606 } } });
    add(play, "BitBtn2",
        { { { 42, 370 }, { 62, 375 }, { 57, 497 }, { 82, 520 }, { 82, 530 }, { 194, 604 } } });
    add(play, "BitBtn3",
        { { { 487, 338 }, { 507, 343 }, { 600, 465 }, { 640, 488 }, { 640, 498 }, { 752, 572 } } });
    return expected;
}

TEST(FitCheck, ControlsStandAtTheirDesignPlacesAndSizes)
{
    const Report& report = TheReport();
    const std::vector<Expected> expected = DesignPlaces();
    for (int c = 0; c < 8; ++c) {
        const QString caseName = QString::fromLatin1(Cases[c]);
        const bool bigScreen = c >= 6;
        const size_t layoutCase = bigScreen ? size_t(c - 2) : size_t(c);
        for (const Expected& e : expected) {
            // A full-screen window on the larger screen covers that screen.
            if (bigScreen && layoutCase == 5 && std::string(e.control) == "-")
                continue;
            const Place want = e.places[layoutCase];
            const auto found = report.places.find(
                { QString::fromLatin1(e.scene), QString::fromLatin1(e.control), caseName });
            if (found == report.places.end()) {
                ADD_FAILURE() << e.scene << " / " << e.control << " / " << Cases[c]
                              << ": not shown";
                continue;
            }
            const QStringList got = found->second.split(QLatin1Char(','));
            ASSERT_EQ(got.size(), 4);
            const int values[] = { want.left, want.top, want.width, want.height };
            for (int i = 0; i < 4; ++i)
                if (values[i] >= 0) {
                    EXPECT_EQ(got[i].toInt(), values[i])
                        << e.scene << " / " << e.control << " / " << Cases[c] << ": got "
                        << found->second.toStdString() << " (field " << i << ")";
                }
        }
    }
}

} // namespace
