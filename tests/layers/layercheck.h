#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sumstack::layers {

// One row of ARCHITECTURE.md's layer table, top layer first: its name and its folders.
struct Layer {
    std::string name;
    std::vector<std::string> folders;
};

// The layer whose folders are windows: each one a window of its own that uses no other.
inline constexpr const char* WindowLayer = "windows";

// The rows of the table that follows the line holding `marker`: "| name | `a` `b` |", the
// folders (or targets) written in backquotes. Rows without backquotes are skipped; the table
// ends at the first line that is no table row.
std::vector<Layer> ReadTable(const std::string& markdown, const std::string& marker);

// Where a folder sits in the layers: the row and the folder of the table that holds it (the
// longest folder that is the folder itself or one of its parents). Row -1: outside them.
struct Seat {
    int row = -1;
    std::string folder;
};
Seat SeatOf(const std::vector<Layer>& layers, const std::string& folder);

// A source file of the layered folders, its path from the repository root and its text.
struct Source {
    std::string path;
    std::string text;
};

// Every include of a file written from the repository root ("engine/core/well.h") that
// points from a folder to a higher layer, from one window's folder into another's, or from
// or to a folder outside the layers, one line each.
std::vector<std::string> IncludeFaults(
    const std::vector<Layer>& layers, const std::vector<Source>& sources);

// A library or program of the build: the folders of its sources and the targets of the
// layered folders it links.
struct Target {
    std::set<std::string> folders;
    std::set<std::string> links;
};

// The targets the CMakeLists.txt files define (add_library, add_executable) and their links
// among each other (target_link_libraries, PUBLIC and PRIVATE alike).
std::map<std::string, Target> ReadTargets(const std::vector<Source>& cmakeLists);

// Every link that points from a target to one with a source in a higher layer than all of
// its own, or from a window's target to a target of another window.
std::vector<std::string> LinkFaults(
    const std::vector<Layer>& layers, const std::map<std::string, Target>& targets);

// The differences between the targets the build defines with their links and those the
// document's table lists ("| `target` | `link` `link` |"), one line each.
std::vector<std::string> TableFaults(
    const std::map<std::string, Target>& targets, const std::vector<Layer>& table);

// The C++ sources (.h, .cpp) and the CMakeLists.txt files under the root, outside tests/,
// tools/, docs/, hidden folders and build folders (those holding a CMakeCache.txt).
struct Tree {
    std::vector<Source> sources;
    std::vector<Source> cmakeLists;
};
Tree ReadTree(const std::filesystem::path& root);

} // namespace sumstack::layers
