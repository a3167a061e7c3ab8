// libFuzzer target for the level chooser's text: any text is either a number or not,
// the level follows from the number alone, and the warning from the level alone.
#include "ui/chooser/levelparser.h"

#include <cstdlib>
#include <string>

using namespace sumstack::ui;

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

bool NumberCharacter(char c)
{
    return c == ' ' || c == '+' || c == '-' || c == '$' || (c >= '0' && c <= '9')
        || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<int64_t> number = ParseLevelNumber(text);
    if (number) {
        Require(*number >= -4294967295LL && *number <= 4294967295LL);
        for (const char c : text)
            Require(NumberCharacter(c));
        // Leading blanks change nothing; anything after the digits spoils the number.
        Require(ParseLevelNumber(" " + text) == number);
        Require(!ParseLevelNumber(text + "x"));
        // The number written plainly in decimal reads back as itself.
        Require(ParseLevelNumber(std::to_string(*number)) == number);
    }
    const std::optional<int> level = ParseLevel(text);
    Require(level.has_value() == (number && *number >= 1 && *number <= 20));
    if (level)
        Require(*level == *number);
    Require(WarningShownAfterKey(text) == (!text.empty() && !level));
    return 0;
}
