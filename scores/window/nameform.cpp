#include "scores/window/nameform.h"
#include "scores/windows1252.h"

#include <QList>

namespace sumstack::scores {

namespace {
    // The stored form without the cut, one QString character per stored byte.
    QString MappedForm(const QString& typed)
    {
        QString mapped;
        for (const char32_t codePoint : typed.normalized(QString::NormalizationForm_C).toUcs4()) {
            const auto byte = UnicodeToWindows1252(codePoint);
            mapped.append(byte ? QChar(char16_t(Windows1252ToUnicode(*byte)))
                               : QChar(char16_t(UnmappableByte)));
        }
        return mapped;
    }
}

QString ShownName(const QString& stored)
{
    QString shown = stored;
    for (QChar& c : shown)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            c = QChar(ControlStandIn);
    return shown;
}

QString StoredNameForm(const QString& typed) { return MappedForm(typed).left(NameEditorMaxChars); }

NameEdit FilterNameEdit(const NameEdit& previous, const NameEdit& typed)
{
    const QString mapped = MappedForm(typed.text);
    if (mapped.size() > NameEditorMaxChars && previous.text.size() >= NameEditorMaxChars)
        return previous;
    const QString text = mapped.left(NameEditorMaxChars);
    // Everything before the cursor maps on its own, so the cursor keeps its place among
    // the characters the player sees.
    const int cursor = std::min<int>(MappedForm(typed.text.left(typed.cursor)).size(), text.size());
    return { text, cursor };
}

} // namespace sumstack::scores
