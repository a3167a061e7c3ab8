/*
 * Reads layer and target tables from a Markdown text and sources and build files from a folder
 * tree, then reports where includes, links or the tables disagree with one another. Includes and
 * links are judged in the same two steps: SeatOf finds the table row of each folder, and UseFault
 * decides whether the first may use the second. LinkFaults and TableFaults both work on the map
 * ReadTargets builds from the build files. The checkers return one text line per fault, so an
 * empty list means that everything agrees.
 */
#include "tests/layers/layercheck.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace sumstack::layers {

namespace fs = std::filesystem;

namespace {

    // Each search resumes after the closing backquote, so in "`a` `b`" the space between the words
    // is not taken for a word itself.
    std::vector<std::string> Quoted(const std::string& cell)
    {
        std::vector<std::string> words;
        static const std::regex word("`([^`]+)`");
        for (auto it = std::sregex_iterator(cell.begin(), cell.end(), word);
             it != std::sregex_iterator(); ++it)
            words.push_back((*it)[1]);
        return words;
    }

    std::string Trimmed(const std::string& text)
    {
        const auto first = text.find_first_not_of(" \t");
        const auto last = text.find_last_not_of(" \t");
        // Blank text has to be caught before substr, which throws when its start is npos.
        return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    }

    // A path without a slash gives an empty folder, which SeatOf places outside the layers.
    std::string FolderOf(const std::string& path)
    {
        const auto slash = path.rfind('/');
        return slash == std::string::npos ? std::string() : path.substr(0, slash);
    }

    // Resolves "..", so "play/../console/qtconsole.cpp" becomes "console/qtconsole.cpp" and its
    // folder can be found in the table.
    std::string Normal(const std::string& path) { return fs::path(path).lexically_normal(); }

    bool Window(const std::vector<Layer>& layers, const Seat& seat)
    {
        // The row is tested first because -1 cast to size_t would index far past the end.
        return seat.row >= 0 && layers[size_t(seat.row)].name == WindowLayer;
    }

    // The fault of a use from one folder of the layers to another, or nothing.
    std::string UseFault(const std::vector<Layer>& layers, const Seat& from, const Seat& to)
    {
        // This comes first because the messages below index the layers with both rows.
        if (from.row < 0 || to.row < 0)
            return "outside the layers";
        // Row 0 is the top layer, so a smaller number is higher: from row 4 to row 2 is a fault,
        // from row 2 to row 4 is not. Uses within one row pass, apart from the window rule below.
        if (to.row < from.row)
            return "a lower layer (" + layers[size_t(from.row)].name + ") uses a higher one ("
                + layers[size_t(to.row)].name + ")";
        // Compares the folders from the table, not the files' own folders, so a subfolder of a
        // window counts as part of that window.
        if (Window(layers, from) && Window(layers, to) && from.folder != to.folder)
            return "a window uses another window's folder";
        return {};
    }

    // The arguments of every call of the command in a CMakeLists.txt, comments removed.
    std::vector<std::vector<std::string>> Calls(const std::string& text, const std::string& command)
    {
        std::string plain;
        std::istringstream lines(text);
        // Without a '#', find returns npos and the whole line is kept. The newline is put back so
        // that words on neighbouring lines stay apart.
        for (std::string line; std::getline(lines, line);)
            plain += line.substr(0, line.find('#')) + '\n';
        std::vector<std::vector<std::string>> calls;
        // The \b keeps a longer name that merely ends in the command from matching, as an
        // underscore counts as part of a word.
        const std::regex start("\\b" + command + "\\s*\\(");
        for (auto it = std::sregex_iterator(plain.begin(), plain.end(), start);
             it != std::sregex_iterator(); ++it) {
            const size_t open = size_t(it->position() + it->length());
            // The arguments end at the first closing parenthesis. If there is none, the count
            // passed to substr is large enough to take the rest of the text.
            const size_t close = plain.find(')', open);
            std::istringstream words(plain.substr(open, close - open));
            std::vector<std::string> arguments;
            for (std::string word; words >> word;)
                arguments.push_back(word);
            calls.push_back(arguments);
        }
        return calls;
    }

    std::string Joined(const std::set<std::string>& words)
    {
        std::string text;
        for (const std::string& word : words)
            text += (text.empty() ? "" : " ") + word;
        return text;
    }

} // namespace

std::vector<Layer> ReadTable(const std::string& markdown, const std::string& marker)
{
    std::vector<Layer> rows;
    std::istringstream lines(markdown);
    bool inTable = false;
    for (std::string line; std::getline(lines, line);) {
        if (!inTable) {
            inTable = line.find(marker) != std::string::npos;
            continue;
        }
        const std::string row = Trimmed(line);
        // Blank lines are skipped until a row has been stored, so the table may stand apart from
        // its marker; after that a blank line ends it.
        if (row.empty() && rows.empty())
            continue;
        if (row.empty() || row.front() != '|')
            break;
        const auto second = row.find('|', 1);
        if (second == std::string::npos)
            break;
        const std::vector<std::string> names = Quoted(row.substr(1, second - 1));
        std::string name = Trimmed(row.substr(1, second - 1));
        // A name cell with exactly one quoted word loses its backquotes; other cells keep their
        // trimmed text.
        if (names.size() == 1)
            name = names.front();
        const std::vector<std::string> folders = Quoted(row.substr(second));
        // The heading and the dashes under it have no backquotes and drop out here. A quoted name
        // is enough to keep a row, so a target without links stays in the list.
        if (!folders.empty() || !names.empty())
            rows.push_back({ name, folders });
    }
    return rows;
}

Seat SeatOf(const std::vector<Layer>& layers, const std::string& folder)
{
    Seat best;
    for (size_t row = 0; row < layers.size(); ++row) {
        for (const std::string& f : layers[row].folders) {
            // The added slash keeps "play" from holding "playground".
            const bool holds = folder == f || folder.starts_with(f + "/");
            // The longest match wins whatever the row order: for "play/audio", "play" matches with
            // 4 characters and "play/audio" replaces it with 10. On equal length the later row
            // wins.
            if (holds && f.size() >= best.folder.size())
                best = { int(row), f };
        }
    }
    return best;
}

std::vector<std::string> IncludeFaults(
    const std::vector<Layer>& layers, const std::vector<Source>& sources)
{
    std::vector<std::string> faults;
    // Anchored at the line's start, so an include behind "//" does not match, and neither does one
    // in angle brackets.
    static const std::regex include("^\\s*#\\s*include\\s*\"([^\"]+)\"");
    for (const Source& source : sources) {
        const Seat from = SeatOf(layers, FolderOf(source.path));
        std::istringstream lines(source.text);
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, include))
                continue;
            const std::string fault = UseFault(layers, from, SeatOf(layers, FolderOf(m[1])));
            if (!fault.empty())
                faults.push_back(source.path + " includes " + std::string(m[1]) + ": " + fault);
        }
    }
    return faults;
}

std::map<std::string, Target> ReadTargets(const std::vector<Source>& cmakeLists)
{
    std::map<std::string, Target> targets;
    static const std::set<std::string> Kinds { "STATIC", "SHARED", "OBJECT", "INTERFACE", "MODULE",
        "WIN32", "EXCLUDE_FROM_ALL" };
    for (const Source& list : cmakeLists) {
        const std::string folder = FolderOf(list.path);
        for (const char* command : { "add_library", "add_executable" }) {
            for (const auto& arguments : Calls(list.text, command)) {
                // Calls that name the same target add to one entry.
                Target& target = targets[arguments.at(0)];
                for (size_t i = 1; i < arguments.size(); ++i) {
                    // Keywords are no sources, and a word holding '$' has no folder that can be
                    // read from the text.
                    if (Kinds.contains(arguments[i]) || arguments[i].find('$') != std::string::npos)
                        continue;
                    target.folders.insert(FolderOf(
                        Normal(folder.empty() ? arguments[i] : folder + "/" + arguments[i])));
                }
            }
        }
    }
    // Links need a second pass, since a file may link a target that a later file defines. Only
    // known targets are kept, which also drops PUBLIC, PRIVATE and outside libraries.
    for (const Source& list : cmakeLists) {
        for (const auto& arguments : Calls(list.text, "target_link_libraries")) {
            for (size_t i = 1; i < arguments.size(); ++i) {
                if (targets.contains(arguments[i]))
                    targets[arguments.at(0)].links.insert(arguments[i]);
            }
        }
    }
    return targets;
}

std::vector<std::string> LinkFaults(
    const std::vector<Layer>& layers, const std::map<std::string, Target>& targets)
{
    std::vector<std::string> faults;
    for (const auto& [name, target] : targets) {
        for (const std::string& link : target.links) {
            // The link is sound when every folder of the linked target may be used by one of
            // the target's own folders.
            for (const std::string& to : targets.at(link).folders) {
                // Stays empty if the target has no folders. Otherwise the loop stops at the first
                // folder that may make the use, and if none may, the last folder's reason is
                // reported.
                std::string fault;
                for (const std::string& from : target.folders) {
                    fault = UseFault(layers, SeatOf(layers, from), SeatOf(layers, to));
                    if (fault.empty())
                        break;
                }
                if (!fault.empty())
                    faults.push_back(name + " links " + link + " (" + to + "): " + fault);
            }
        }
    }
    return faults;
}

std::vector<std::string> TableFaults(
    const std::map<std::string, Target>& targets, const std::vector<Layer>& table)
{
    std::vector<std::string> faults;
    std::map<std::string, std::set<std::string>> listed;
    // Turning the links into sets makes their order in the document irrelevant.
    for (const Layer& row : table)
        listed[row.name] = { row.folders.begin(), row.folders.end() };
    for (const auto& [name, target] : targets) {
        if (!listed.contains(name))
            faults.push_back("the table lacks " + name + " (links: " + Joined(target.links) + ")");
        else if (listed[name] != target.links)
            faults.push_back("the table gives " + name + " the links " + Joined(listed[name])
                + ", the build " + Joined(target.links));
    }
    // The reverse check finds rows left over for targets that are gone; its lines follow those of
    // the first loop.
    for (const auto& [name, links] : listed) {
        if (!targets.contains(name))
            faults.push_back("the table lists " + name + ", which the build does not define");
    }
    return faults;
}

Tree ReadTree(const fs::path& root)
{
    Tree tree;
    // The path is made relative to the root with forward slashes, the form the table's folders
    // have. A file that cannot be opened yields empty text.
    const auto read = [&](const fs::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return Source { fs::relative(file, root).generic_string(), text.str() };
    };
    for (auto it = fs::recursive_directory_iterator(root); it != fs::end(it); ++it) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        if (it->is_directory()) {
            // Depth 0 limits these names to the root's own entries, so a folder such as
            // "app/tools" is still read.
            const bool outside
                = it.depth() == 0 && (name == "tests" || name == "tools" || name == "docs");
            // Keeps the iterator from entering this folder at its next step.
            if (outside || name.starts_with('.') || fs::exists(path / "CMakeCache.txt"))
                it.disable_recursion_pending();
            continue;
        }
        if (name == "CMakeLists.txt")
            tree.cmakeLists.push_back(read(path));
        else if (path.extension() == ".h" || path.extension() == ".cpp")
            tree.sources.push_back(read(path));
    }
    // Directory order is unspecified; sorting gives the faults the same order on every run.
    const auto byPath = [](const Source& a, const Source& b) { return a.path < b.path; };
    std::sort(tree.sources.begin(), tree.sources.end(), byPath);
    std::sort(tree.cmakeLists.begin(), tree.cmakeLists.end(), byPath);
    return tree;
}

} // namespace sumstack::layers
