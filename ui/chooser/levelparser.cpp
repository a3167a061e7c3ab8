/*
 * Turns the text of an edit box into a starting level: ParseLevelNumber reads the whole text as a
 * number, ParseLevel keeps it if it is a level, and WarningShownAfterKey builds its answer on
 * that.
 */
#include "ui/chooser/levelparser.h"

#include <limits>

namespace sumstack::ui {

namespace {

    int DigitValue(char c, bool hexadecimal)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (!hexadecimal)
            return -1;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

} // namespace

std::optional<int64_t> ParseLevelNumber(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const bool hexadecimal = i < text.size() && text[i] == '$';
    if (hexadecimal)
        ++i;
    if (i == text.size())
        return std::nullopt; // no digits at all
    const int base = hexadecimal ? 16 : 10;
    constexpr int64_t Limit = std::numeric_limits<uint32_t>::max();
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], hexadecimal);
        if (digit < 0)
            return std::nullopt;
        // "$14" gives 1, then 1 * 16 + 4 = 20, the highest level.
        value = value * base + digit;
        // Tested after each digit, so value is at most 2^32 - 1 before the next multiplication and
        // int64_t cannot overflow, however long the text is.
        if (value > Limit)
            return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<int> ParseLevel(std::string_view text)
{
    const std::optional<int64_t> number = ParseLevelNumber(text);
    if (!number || *number < 1 || *number > 20)
        return std::nullopt;
    return int(*number);
}

bool WarningShownAfterKey(std::string_view text) { return !text.empty() && !ParseLevel(text); }

} // namespace sumstack::ui
