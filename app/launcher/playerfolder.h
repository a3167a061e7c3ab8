#pragma once

#include <optional>
#include <string>

namespace sumstack::launcher {

// What decides where a player's folder lives: the values of XDG_DATA_HOME and HOME (empty
// when unset), and the home folder the password database gives the account.
struct Homes {
    std::string xdgDataHome;
    std::string home;
    std::string accountHome;
};

// The player's own folder: sumstack/ in the XDG data folder. That is XDG_DATA_HOME when it
// is an absolute path, otherwise .local/share in the home folder (HOME when it is an
// absolute path, otherwise the account's home). Empty when none of them is usable.
std::string PlayerFolder(const Homes& homes);

// The home folders of this process: its environment and the password database.
Homes CurrentHomes();

// A step that could not be done: what was being done, on which path, and why.
struct Failure {
    std::string action; // "create the player's folder"
    std::string path;
    std::string reason; // the system's text for the error

    // "Sumstack cannot <action>: <path>: <reason>"
    std::string Line() const;
};

// Readies the player's folder for a game: creates it (and its parents) where it is
// missing, gives it a copy of the default data file "sumstack.dat" from the installed
// folder when it has none, and links the installed music "Sumstack.mid" into it unless a
// link to it is there already. A data file that exists is the player's and is never
// touched; a music file that is not a link is kept too. Any number of starts may do this
// at the same moment: the first copy appears whole, once, and every start succeeds.
// The first step that fails ends the work and is returned.
std::optional<Failure> PreparePlayerFolder(const std::string& folder, const std::string& installed);

} // namespace sumstack::launcher
