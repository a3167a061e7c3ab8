// What the name editor shows is what the data file will hold.

#include "scores/window/nameform.h"

#include <gtest/gtest.h>

using namespace sumstack::scores;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

struct FormCase {
    const char* name;
    const char* typed;
    const char* shown;
};

const FormCase Forms[] = {
    { "plain", "Class 4B", "Class 4B" },
    { "composed letter kept", "Zo\xC3\xAB", "Zo\xC3\xAB" },
    { "combining accent composed", "Zoe\xCC\x88", "Zo\xC3\xAB" },
    { "combining accent composed mid-name", "Jo\xCC\x88ns", "J\xC3\xB6ns" },
    { "letter the code page lacks",
        "\xC4\x8C"
        "apek",
        "?apek" }, // C with caron
    { "combining mark with no composed letter", "q\xCC\x88", "q?" },
    { "code page's own high letters", "\xE2\x82\xAC\xC5\x93", "\xE2\x82\xAC\xC5\x93" }, // euro, oe
    { "character beyond the basic plane",
        "A\xF0\x9F\x98\x80"
        "B",
        "A?B" }, // an emoji
    { "blanks kept", "  Ann ", "  Ann " },
    { "cut to seventeen", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopq" },
    { "seventeen kept", "abcdefghijklmnopq", "abcdefghijklmnopq" },
    { "seventeen after composing",
        "eeeeeeeeeeeeeeee"
        "e\xCC\x81",
        "eeeeeeeeeeeeeeee\xC3\xA9" },
};

TEST(NameForm, storedFormOfTypedNames)
{
    for (const FormCase& c : Forms)
        EXPECT_EQ(StoredNameForm(U(c.typed)), U(c.shown)) << c.name;
}

// Typing on a full name is refused as a full editor refuses it; a combining accent on the
// last letter still composes, as it adds no character.
TEST(NameForm, fullNameRefusesMoreButTakesAnAccent)
{
    const NameEdit full { QString(17, 'a'), 17 };
    EXPECT_EQ(FilterNameEdit(full, { QString(17, 'a') + "b", 18 }), full);
    EXPECT_EQ(FilterNameEdit(full, { QString(17, 'a') + "bcd", 20 }), full) << "a paste";
    EXPECT_EQ(FilterNameEdit(full, { QString(17, 'a') + U("\xCC\x88"), 18 }),
        (NameEdit { QString(16, 'a') + U("\xC3\xA4"), 17 }));
}

// A long paste into an editor that still has room is cut to seventeen characters.
TEST(NameForm, pasteIsCut)
{
    const NameEdit result = FilterNameEdit({ "Ann", 3 }, { "Ann" + QString(30, 'x'), 33 });
    EXPECT_EQ(result.text, "Ann" + QString(14, 'x'));
    EXPECT_EQ(result.cursor, 17);
}

// The cursor keeps its place among the shown characters when an accent composes before it.
TEST(NameForm, cursorFollowsComposition)
{
    const NameEdit result = FilterNameEdit({ "Zoe", 3 }, { U("Zoe\xCC\x88"), 4 });
    EXPECT_EQ(result, (NameEdit { U("Zo\xC3\xAB"), 3 }));
    const NameEdit middle = FilterNameEdit({ "Jons", 2 }, { U("Jo\xCC\x88ns"), 3 });
    EXPECT_EQ(middle, (NameEdit { U("J\xC3\xB6ns"), 2 }));
}

} // namespace
