#include "widgets/fonts.h"

#include <QFont>
#include <QStringList>

#include <cmath>

namespace sumstack::widgets {

void InstallFontSubstitutions()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (const char* family : { "Verdana", "Tahoma", "MS Sans Serif", "Small Fonts" })
        QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("DejaVu Serif"));
}

int PixelSizeForPoints(int pointSize)
{
    return static_cast<int>(std::nearbyint(pointSize * 96.0 / 72.0));
}

QFont PixelFont(const char* family, int pixels, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont NarrowFont(int pixels, bool bold)
{
    QFont font = PixelFont("DejaVu Sans Condensed", pixels, bold);
    font.setFamilies({ QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("MS Sans Serif") });
    return font;
}

} // namespace sumstack::widgets
