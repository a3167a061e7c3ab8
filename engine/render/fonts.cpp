/*
 * Maps missing font families to DejaVu ones, once per process, and converts points to pixels.
 */
#include "engine/render/fonts.h"

#include <QFont>

#include <cmath>

namespace sumstack {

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
    // The factor is 4/3, so no exact halves arise: 10 points give 13.33, thus 13.
    return static_cast<int>(std::nearbyint(pointSize * 96.0 / 72.0));
}

} // namespace sumstack
