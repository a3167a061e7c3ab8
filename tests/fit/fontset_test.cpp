// With the program's own font configuration the font database holds the faces compiled
// into the program and nothing of the machine's, whatever fonts it has installed.

#include "widgets/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(ProgramFontsOnly, theFontDatabaseHoldsTheCompiledInFacesAlone)
{
    sumstack::widgets::UseProgramFontsOnly();
    int argc = 1;
    char name[] = "fontset_test";
    char* argv[] = { name, nullptr };
    QGuiApplication application(argc, argv);
    EXPECT_EQ(sumstack::widgets::LoadProgramFonts(), 8);
    QStringList families = QFontDatabase::families();
    families.sort();
    // The program's four families, and the three generic names Qt itself always lists.
    const QStringList expected { QStringLiteral("DejaVu Sans"),
        QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Serif"),
        QStringLiteral("DejaVu Serif Condensed"), QStringLiteral("Monospace"),
        QStringLiteral("Sans Serif"), QStringLiteral("Serif") };
    EXPECT_EQ(families.join(QStringLiteral(", ")).toStdString(),
        expected.join(QStringLiteral(", ")).toStdString());
}

} // namespace
