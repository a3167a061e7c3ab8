#include "widgets/fonts.h"

#include "widgets/textfitter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <array>
#include <cmath>

namespace sumstack::widgets {

namespace {
    // The faces the windows draw with, compiled into the program from the build machine's
    // DejaVu packages (their licence travels with them as ":/fonts/LICENSE").
    constexpr std::array ProgramFontFiles {
        ":/fonts/DejaVuSans.ttf",
        ":/fonts/DejaVuSans-Bold.ttf",
        ":/fonts/DejaVuSansCondensed.ttf",
        ":/fonts/DejaVuSansCondensed-Bold.ttf",
        ":/fonts/DejaVuSerif.ttf",
        ":/fonts/DejaVuSerif-Bold.ttf",
        ":/fonts/DejaVuSerifCondensed.ttf",
        ":/fonts/DejaVuSerifCondensed-Bold.ttf",
    };

    struct StandIn {
        const char* design;
        const char* family;
    };

    // The design's families and the faces that stand in for them.
    constexpr std::array StandIns {
        StandIn { "Verdana", "DejaVu Sans" },
        StandIn { "Tahoma", "DejaVu Sans" },
        StandIn { "MS Sans Serif", "DejaVu Sans" },
        StandIn { "Small Fonts", "DejaVu Sans" },
        StandIn { "MS Serif", "DejaVu Serif" },
    };

    // The outlines are fitted to the pixel rows only, whatever the machine's font
    // configuration asks for, so a caption has the same width everywhere.
    constexpr QFont::HintingPreference ProgramHinting = QFont::PreferVerticalHinting;
}

int LoadProgramFonts()
{
    static int loaded = -1;
    if (loaded >= 0)
        return loaded;
    loaded = 0;
    for (const char* file : ProgramFontFiles) {
        // The faces are stored uncompressed: the font database reads them where they lie
        // in the program, without a copy, so only the pages it reads are ever loaded.
        const QResource face(QString::fromLatin1(file));
        const bool inPlace
            = face.isValid() && face.compressionAlgorithm() == QResource::NoCompression;
        const int id = inPlace ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                           reinterpret_cast<const char*>(face.data()), face.size()))
                               : QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        if (id >= 0)
            ++loaded;
    }
    return loaded;
}

void UseProgramFontsOnly()
{
    FcConfig* own = FcConfigCreate();
    if (!own)
        return;
    FcConfigSetCurrent(own); // the library takes its own reference
    FcConfigDestroy(own);
}

QString StandInFamily(const QString& family)
{
    for (const StandIn& standIn : StandIns)
        if (family.compare(QLatin1String(standIn.design), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(standIn.family);
    return family;
}

void InstallFontSubstitutions()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    LoadProgramFonts();
    for (const StandIn& standIn : StandIns)
        QFont::insertSubstitution(
            QString::fromLatin1(standIn.design), QString::fromLatin1(standIn.family));
    // Boxes, menus and every control without a font of its own: the program's sans-serif
    // face at the size the desktop asks for, never whatever the machine calls "sans".
    QFont general = QGuiApplication::font();
    general.setFamilies({ QStringLiteral("DejaVu Sans") });
    general.setHintingPreference(ProgramHinting);
    QGuiApplication::setFont(general);
    InstallTextFitting();
}

int PixelSizeForPoints(int pointSize)
{
    return static_cast<int>(std::nearbyint(pointSize * 96.0 / 72.0));
}

QFont PixelFont(const char* family, int pixels, bool bold)
{
    const QString standIn = StandInFamily(QString::fromLatin1(family));
    QFont font(standIn);
    font.setFamilies({ standIn });
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(ProgramHinting);
    return font;
}

QFont NarrowFont(int pixels, bool bold) { return PixelFont("DejaVu Sans Condensed", pixels, bold); }

} // namespace sumstack::widgets
