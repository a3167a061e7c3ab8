/*
 * Tests the layer checker on small invented layers, documents and build files, then applies the
 * same functions to the repository named by SUMSTACK_SOURCE_DIR. The invented cases compare
 * complete fault lines, so the wording and order of the messages are part of what is tested. The
 * repository tests share one reading of ARCHITECTURE.md and the source tree, made by the fixture
 * before the first of them runs. They fail with the list of faults when an include, a link or a
 * table row no longer fits.
 */
#include "tests/layers/layercheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace sumstack::layers;

namespace {

// A small tree of layers in the shape ARCHITECTURE.md draws.
const std::vector<Layer> Layers {
    { "session", { "app" } },
    { "windows", { "play", "ui/mainmenu", "ui/chooser", "app/splash" } },
    { "shared", { "widgets", "ui" } },
    { "devices", { "console", "play/audio" } },
    { "core", { "engine/core" } },
};

// One including file with a single include line, and the exact message expected for it.
struct IncludeCase {
    const char* path;
    const char* line;
    const char* fault; // empty: the include is sound
};

// The expected results follow from the rows of Layers. "play" is in row 1 but "play/audio" in row
// 3, so the console in row 3 may include the steady clock while the speaker may not include the
// play window. "app/install" falls back to "app" in row 0 and may use the splash window in row 1,
// but not the other way round. The last two lines must not be read as includes of the repository
// at all.
const IncludeCase IncludeCases[] = {
    { "play/playwindow.cpp", "#include \"play/playlayout.h\"", "" },
    { "play/playwindow.cpp", "#include \"ui/mainmenu/mainmenu.h\"",
        "play/playwindow.cpp includes ui/mainmenu/mainmenu.h: a window uses another window's "
        "folder" },
    { "ui/chooser/levelchooser.h", "#include \"ui/mainmenu/mainmenulayout.h\"",
        "ui/chooser/levelchooser.h includes ui/mainmenu/mainmenulayout.h: a window uses another "
        "window's folder" },
    { "ui/chooser/levelchooser.h", "  #  include \"ui/menuservices.h\"", "" },
    { "widgets/panel.cpp", "#include \"play/playlayout.h\"",
        "widgets/panel.cpp includes play/playlayout.h: a lower layer (shared) uses a higher one "
        "(windows)" },
    { "engine/core/well.cpp", "#include \"widgets/colour.h\"",
        "engine/core/well.cpp includes widgets/colour.h: a lower layer (core) uses a higher one "
        "(shared)" },
    { "console/qtconsole.cpp", "#include \"play/audio/steadyclock.h\"", "" },
    { "play/audio/sdlspeaker.cpp", "#include \"play/playwindow.h\"",
        "play/audio/sdlspeaker.cpp includes play/playwindow.h: a lower layer (devices) uses a "
        "higher one (windows)" },
    { "app/session.cpp", "#include \"ui/mainmenu/mainmenu.h\"", "" },
    { "app/install/helper.cpp", "#include \"app/splash/splashwindow.h\"", "" },
    { "app/splash/splashwindow.cpp", "#include \"app/session.h\"",
        "app/splash/splashwindow.cpp includes app/session.h: a lower layer (windows) uses a "
        "higher one (session)" },
    { "extra/tool.cpp", "#include \"engine/core/well.h\"",
        "extra/tool.cpp includes engine/core/well.h: outside the layers" },
    { "play/playcanvas.cpp", "#include \"tests/support/imagesurface.h\"",
        "play/playcanvas.cpp includes tests/support/imagesurface.h: outside the layers" },
    { "widgets/panel.cpp", "#include <QWidget>", "" },
    { "widgets/panel.cpp", "// #include \"play/playwindow.h\"", "" },
};

TEST(LayerCheck, includesOfEveryKind)
{
    for (const IncludeCase& c : IncludeCases) {
        SCOPED_TRACE(c.line);
        // The line in front makes sure that includes are found beyond the first line of a text.
        const std::string text = std::string("#pragma once\n") + c.line + "\n";
        const std::vector<std::string> faults = IncludeFaults(Layers, { { c.path, text } });
        // Tests the first character, which is the terminator for an empty string. In the other
        // branch faults.front() is evaluated only on failure, when the list has an element.
        if (*c.fault)
            EXPECT_EQ(faults, std::vector<std::string> { c.fault });
        else
            EXPECT_TRUE(faults.empty()) << faults.front();
    }
}

// Covers the edges of ReadTable: a table directly under its marker and one after a blank line, a
// stray row behind the text that ends the first table, and a target whose links cell is empty.
const char* const Document = R"(# Layers

<!-- layer table -->
| Layer | Folders |
|-------|---------|
| session | `app` |
| windows | `play` `ui/mainmenu` |
| core | `engine/core` |

Text after the table.
| stray | `widgets` |

<!-- target table -->

| Target | Links |
|---|---|
| `lib_play` | `lib_core` |
| `lib_core` | |
)";

TEST(LayerCheck, tablesReadFromTheDocument)
{
    const std::vector<Layer> layers = ReadTable(Document, "<!-- layer table -->");
    // Three rows, because the heading and dashes carry no backquotes and the stray row comes after
    // the table's end.
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0].name, "session");
    EXPECT_EQ(layers[0].folders, std::vector<std::string> { "app" });
    EXPECT_EQ(layers[1].name, "windows");
    EXPECT_EQ(layers[1].folders, (std::vector<std::string> { "play", "ui/mainmenu" }));
    EXPECT_EQ(layers[2].name, "core");

    const std::vector<Layer> targets = ReadTable(Document, "<!-- target table -->");
    // The row of lib_core counts although it has no links, since its name is quoted.
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].name, "lib_play");
    EXPECT_EQ(targets[0].folders, std::vector<std::string> { "lib_core" });
    EXPECT_EQ(targets[1].name, "lib_core");
    EXPECT_TRUE(targets[1].folders.empty());
}

TEST(LayerCheck, seatIsTheLongestFolderThatHoldsIt)
{
    EXPECT_EQ(SeatOf(Layers, "play").row, 1);
    // Both "play" and "play/audio" hold this folder, and the longer one decides.
    EXPECT_EQ(SeatOf(Layers, "play/audio").row, 3);
    EXPECT_EQ(SeatOf(Layers, "play/audio").folder, "play/audio");
    // A folder that is not in the table takes the seat of its nearest listed parent.
    EXPECT_EQ(SeatOf(Layers, "play/extra").folder, "play");
    EXPECT_EQ(SeatOf(Layers, "ui").row, 2);
    EXPECT_EQ(SeatOf(Layers, "ui/chooser").row, 1);
    // Sharing the first letters is not enough; the match has to end at a slash.
    EXPECT_EQ(SeatOf(Layers, "playground").row, -1);
    // The empty folder is what a file directly in the root has.
    EXPECT_EQ(SeatOf(Layers, "").row, -1);
}

// Five folders' build files: the links below are sound except where a fault is written.
const std::vector<Source> Lists {
    { "engine/core/CMakeLists.txt", "add_library(lib_core STATIC well.cpp well.h)\n" },
    { "widgets/CMakeLists.txt",
        "# target_link_libraries(lib_widgets PUBLIC lib_play)\n"
        "add_library(lib_widgets STATIC\n    panel.cpp panel.h\n)\n"
        "target_link_libraries(lib_widgets PUBLIC lib_core Qt6::Widgets)\n" },
    { "ui/CMakeLists.txt",
        "add_library(lib_menus STATIC mainmenu/mainmenu.cpp chooser/levelchooser.cpp)\n"
        "add_library(lib_chooser STATIC chooser/chooserlayout.cpp ${CMAKE_SOURCE_DIR}/x.cpp)\n"
        "target_link_libraries(lib_menus PUBLIC lib_widgets lib_chooser\n    PRIVATE lib_play)\n" },
    { "play/CMakeLists.txt",
        "add_library(lib_play STATIC playwindow.cpp ../console/qtconsole.cpp)\n"
        "target_link_libraries(lib_play PUBLIC lib_widgets)\n" },
    { "app/CMakeLists.txt",
        "add_executable(program main.cpp)\n"
        "target_link_libraries(program PRIVATE lib_play lib_menus)\n" },
};

TEST(LayerCheck, targetsAndTheirLinksFromTheBuildFiles)
{
    const std::map<std::string, Target> targets = ReadTargets(Lists);
    ASSERT_EQ(targets.size(), 6u);
    EXPECT_EQ(targets.at("lib_core").folders, std::set<std::string> { "engine/core" });
    EXPECT_TRUE(targets.at("lib_core").links.empty());
    // Qt6::Widgets is missing because no build file defines it, and the link to lib_play because
    // its line is commented out.
    EXPECT_EQ(targets.at("lib_widgets").links, std::set<std::string> { "lib_core" });
    EXPECT_EQ(
        targets.at("lib_menus").folders, (std::set<std::string> { "ui/chooser", "ui/mainmenu" }));
    // lib_play is defined in a later list than the one that links it, and its name stands on the
    // call's second line; both must still be found.
    EXPECT_EQ(targets.at("lib_menus").links,
        (std::set<std::string> { "lib_chooser", "lib_play", "lib_widgets" }));
    // The source written with a variable adds no folder.
    EXPECT_EQ(targets.at("lib_chooser").folders, std::set<std::string> { "ui/chooser" });
    // "../console/qtconsole.cpp" in the play folder's list resolves to the folder "console".
    EXPECT_EQ(targets.at("lib_play").folders, (std::set<std::string> { "console", "play" }));
    EXPECT_EQ(targets.at("program").links, (std::set<std::string> { "lib_menus", "lib_play" }));
}

TEST(LayerCheck, linksToHigherLayersAndOtherWindowsAreFaults)
{
    // A copy that can be changed, so that the faulty links can be added to those the lists give.
    std::map<std::string, Target> targets = ReadTargets(Lists);
    // The program in the session's folder links whatever it composes; the core reaching up
    // into the shared widgets and the play window into the menus are faults.
    targets["lib_core"].links.insert("lib_widgets");
    targets["lib_play"].links.insert("lib_menus");
    // The link from lib_menus to lib_play is already a fault in the lists; its "console" part
    // passes because devices lie below windows. For lib_play, both "console" and "play" are tried
    // against each folder of lib_menus, and the message is the one for "play", the last in sorted
    // order. lib_play may link lib_widgets although "console" may not use it, since "play" may.
    EXPECT_EQ(LinkFaults(Layers, targets),
        (std::vector<std::string> {
            "lib_core links lib_widgets (widgets): a lower layer (core) uses a higher one "
            "(shared)",
            "lib_menus links lib_play (play): a window uses another window's folder",
            "lib_play links lib_menus (ui/chooser): a window uses another window's folder",
            "lib_play links lib_menus (ui/mainmenu): a window uses another window's folder",
        }));
}

TEST(LayerCheck, tableMustListEveryTargetWithItsLinks)
{
    const std::map<std::string, Target> targets {
        { "lib_core", { { "engine/core" }, {} } },
        { "lib_widgets", { { "widgets" }, { "lib_core" } } },
        { "lib_play", { { "play" }, { "lib_core", "lib_widgets" } } },
    };
    // The links of lib_play are given in another order than the build's, which must make no
    // difference.
    EXPECT_TRUE(TableFaults(targets,
        { { "lib_core", {} }, { "lib_widgets", { "lib_core" } },
            { "lib_play", { "lib_widgets", "lib_core" } } })
                    .empty());
    // Faults of the build's targets come first in name order, so lib_play stands before
    // lib_widgets. The leftover row lib_gone follows at the end, although its name sorts before
    // both.
    EXPECT_EQ(TableFaults(targets,
                  { { "lib_core", {} }, { "lib_play", { "lib_widgets" } }, { "lib_gone", {} } }),
        (std::vector<std::string> {
            "the table gives lib_play the links lib_widgets, the build lib_core lib_widgets",
            "the table lacks lib_widgets (links: lib_core)",
            "the table lists lib_gone, which the build does not define",
        }));
}

// --- The repository itself ----------------------------------------------------------------

class Repository : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const char* root = std::getenv("SUMSTACK_SOURCE_DIR");
        // Checked before the assignment below, which needs a real string. A failed ASSERT returns
        // from this function, so nothing is read then.
        ASSERT_NE(root, nullptr) << "SUMSTACK_SOURCE_DIR names the repository";
        s_root = root;
        std::ifstream in(s_root / "ARCHITECTURE.md");
        std::ostringstream text;
        text << in.rdbuf();
        // Each call searches the text from its start, so the two tables may stand in either order
        // in the document.
        s_layers = ReadTable(text.str(), "<!-- layer table -->");
        s_targetTable = ReadTable(text.str(), "<!-- target table -->");
        s_tree = ReadTree(s_root);
    }

    // Puts each fault on an indented line of its own, starting with a line break so that the list
    // can follow a heading.
    static std::string Lines(const std::vector<std::string>& faults)
    {
        std::string text;
        for (const std::string& fault : faults)
            text += "\n  " + fault;
        return text;
    }

    // Filled once in SetUpTestSuite and only read by the tests, which therefore do not depend on
    // their order.
    static inline std::filesystem::path s_root;
    static inline std::vector<Layer> s_layers;
    // Uses the same type as the layers, but here the name is a target and the folders are its
    // links.
    static inline std::vector<Layer> s_targetTable;
    static inline Tree s_tree;
};

TEST_F(Repository, architectureDrawsTheLayersOfExistingFolders)
{
    // A missing document or marker gives no rows, and the loop below would then pass without
    // checking anything.
    ASSERT_GE(s_layers.size(), 2u) << "ARCHITECTURE.md has no layer table";
    // Guards against a wrong root: with no sources read, the include test would find no faults and
    // pass.
    ASSERT_GT(s_tree.sources.size(), 100u);
    for (const Layer& layer : s_layers) {
        // A renamed or deleted folder would otherwise stay in the table unnoticed, as SeatOf
        // compares names without looking at the disk.
        for (const std::string& folder : layer.folders)
            EXPECT_TRUE(std::filesystem::is_directory(s_root / folder))
                << "the layer " << layer.name << " names " << folder << ", which is gone";
    }
}

TEST_F(Repository, everyIncludeKeepsToTheLayers)
{
    // The sources come from ReadTree, which leaves out the root's tests, tools and docs folders,
    // so their includes are not judged here.
    const std::vector<std::string> faults = IncludeFaults(s_layers, s_tree.sources);
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST_F(Repository, everyLinkKeepsToTheLayers)
{
    // A target with a source folder that the table does not list shows up here as "outside the
    // layers" once another target links it.
    const std::vector<std::string> faults = LinkFaults(s_layers, ReadTargets(s_tree.cmakeLists));
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST_F(Repository, architectureListsTheBuildsTargetsAndLinks)
{
    // Checks both directions: a target or link added to the build must be entered in the document,
    // and one removed from the build must leave it.
    const std::vector<std::string> faults
        = TableFaults(ReadTargets(s_tree.cmakeLists), s_targetTable);
    EXPECT_TRUE(faults.empty()) << "ARCHITECTURE.md's target table:" << Lines(faults);
}

} // namespace
