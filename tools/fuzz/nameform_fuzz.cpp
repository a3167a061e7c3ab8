// libFuzzer target for the conversion of typed names: any typed text (valid UTF-8 or not)
// becomes a stored form of at most 20 characters that the code page holds, that is its own
// stored form, that the data file keeps byte for byte, and that the window draws on one
// line. An edit keeps its cursor inside the text.
#include "scores/highscoretable.h"
#include "scores/window/nameform.h"
#include "scores/windows1252.h"

#include <QString>

#include <cstdlib>

using namespace sumstack::scores;

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckStored(const QString& stored)
{
    Require(stored.size() <= NameEditorMaxChars);
    for (const QChar c : stored)
        Require(UnicodeToWindows1252(c.unicode()).has_value());
    Require(StoredNameForm(stored) == stored);
    // The data file holds exactly these characters.
    HighScoreEntry entry;
    SetEntryName(entry, stored.toStdString());
    Require(QString::fromStdString(EntryName(entry)) == stored);
    const QString shown = ShownName(stored);
    Require(shown.size() == stored.size());
    for (const QChar c : shown)
        Require(c.unicode() >= 0x20 && (c.unicode() < 0x7F || c.unicode() > 0x9F));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // Two cursor bytes, then the previous text and the typed text split at a zero byte.
    const QByteArray rest(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2));
    const qsizetype split = rest.indexOf('\0');
    const QString previousText
        = StoredNameForm(QString::fromUtf8(split < 0 ? QByteArray() : rest.left(split)));
    const QString typedText = QString::fromUtf8(split < 0 ? rest : rest.mid(split + 1));
    CheckStored(StoredNameForm(typedText));
    CheckStored(previousText);

    const NameEdit previous { previousText, int(data[0]) % (int(previousText.size()) + 1) };
    const NameEdit typed { typedText, int(data[1]) % (int(typedText.size()) + 1) };
    const NameEdit result = FilterNameEdit(previous, typed);
    CheckStored(result.text);
    Require(result.cursor >= 0 && result.cursor <= result.text.size());
    // A full name takes nothing longer; otherwise the edit is the typed text's stored form.
    if (result != previous)
        Require(result.text == StoredNameForm(typedText));
    return 0;
}
