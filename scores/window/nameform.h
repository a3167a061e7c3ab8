#pragma once

#include <QString>

namespace sumstack::scores {

// The most characters the player may type into a name; the stored field holds 20.
inline constexpr int NameEditorMaxChars = 17;

// A typed name as the data file will hold it, for the editor to show before it is
// committed: composed to NFC (a letter typed with a combining accent becomes the accented
// letter), every character the Windows-1252 code page cannot hold replaced by '?', and cut
// to the 17 characters the editor holds.
QString StoredNameForm(const QString& typed);

// What stands on the screen for a control character of a stored name.
inline constexpr char16_t ControlStandIn = u'\u00B7'; // a middle dot, in every font

// A stored name as the high-score window draws it: on one line, each control character
// (U+0000..U+001F, U+007F and the C1 controls U+0080..U+009F that the five undefined
// bytes of the code page stand for) replaced by ControlStandIn; all else as it is.
QString ShownName(const QString& stored);

struct NameEdit {
    QString text;
    int cursor = 0;
    bool operator==(const NameEdit&) const = default;
};

// What the editor shows after the player changed its text from previous to typed (cursor
// positions in UTF-16 units of each text). The result is in its stored form; an edit that
// would make a full name longer is refused (previous stays, as a full editor refuses a
// key), a longer paste is cut to 17 characters.
NameEdit FilterNameEdit(const NameEdit& previous, const NameEdit& typed);

} // namespace sumstack::scores
