// Writes the data file the program ships with: English, partial screen, Simple colours,
// a zero ReservedBlock and the four default tables. Usage: sumstack_make_datafile FILE
#include "scores/datafile.h"
#include "scores/scorebook.h"

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace sumstack;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    AppState settings;
    settings.language = Language::English;
    settings.screenMode = ScreenMode::Partial;
    settings.colourScheme = ColourScheme::Simple;
    if (auto error = scores::SaveDataFile(settings, scores::DefaultScoreBook(), argv[1])) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error->message.c_str());
        return 1;
    }
    return 0;
}
