/*
 * Converts text between Windows-1252 bytes and UTF-8, going through Unicode code points in both
 * directions. Towards UTF-8, each byte is mapped to a code point and encoded; the way back decodes
 * one sequence at a time and looks up its byte. A single table serves both directions for
 * 0x80..0x9F, so the two mappings cannot drift apart.
 */
#include "scores/windows1252.h"

#include <array>

namespace sumstack::scores {

namespace {

    // Code points of the bytes 0x80..0x9F.
    constexpr std::array<char32_t, 32> HighControlBlock {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80..0x87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88..0x8F
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90..0x97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98..0x9F
    };

    // Picks the shortest form that holds cp: U+00E9 becomes C3 A9, U+20AC becomes E2 82 AC. It
    // does not reject surrogates or values above U+10FFFF.
    void AppendUtf8(std::string& out, char32_t cp)
    {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    struct Decoded {
        std::optional<char32_t> codePoint; // nothing for a malformed sequence
        // Utf8ToWindows1252 drops this many bytes per round, so a zero here would keep its loop
        // from ending.
        std::size_t length = 1; // bytes consumed, at least one
    };

    // Decodes the sequence at the front of text (not empty). A malformed sequence
    // consumes its lead byte and the continuation bytes that were still plausible.
    Decoded DecodeUtf8(std::string_view text)
    {
        const auto lead = static_cast<uint8_t>(text[0]);
        if (lead < 0x80)
            return { lead, 1 };
        // Lead bytes C0, C1 and F5..FF can only start overlong or out-of-range values.
        std::size_t length = 4;
        char32_t minimum = 0x10000;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            minimum = 0x800;
        } else if (lead < 0xF0 || lead > 0xF4) {
            return { std::nullopt, 1 };
        }
        // Keeps the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three
        // and 0x07 for four.
        char32_t cp = lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            // The byte that breaks the sequence is not consumed: E2 82 41 reports length 2, and
            // the 41 is then read as "A". The size test comes first, so a truncated text is never
            // read past its end.
            if (i >= text.size() || (static_cast<uint8_t>(text[i]) & 0xC0) != 0x80)
                return { std::nullopt, i };
            cp = (cp << 6) | (static_cast<uint8_t>(text[i]) & 0x3F);
        }
        // Overlong forms show only in the finished value: E0 80 80 gives 0, below the minimum
        // 0x800.
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return { std::nullopt, length };
        return { cp, length };
    }

} // namespace

char32_t Windows1252ToUnicode(uint8_t byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControlBlock[byte - 0x80];
    return byte;
}

std::optional<uint8_t> UnicodeToWindows1252(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<uint8_t>(codePoint);
    // Code points 0x80..0x9F come here too: 0x81 is found in the table, while 0x80 is not and
    // yields nothing.
    for (std::size_t i = 0; i < HighControlBlock.size(); ++i) {
        if (HighControlBlock[i] == codePoint)
            return static_cast<uint8_t>(0x80 + i);
    }
    return std::nullopt;
}

std::string Windows1252ToUtf8(std::span<const uint8_t> bytes)
{
    std::string out;
    // A starting size only; a byte such as 0x80 needs three bytes in UTF-8, and the string then
    // grows.
    out.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes)
        AppendUtf8(out, Windows1252ToUnicode(byte));
    return out;
}

std::vector<uint8_t> Utf8ToWindows1252(std::string_view utf8, std::size_t maxChars)
{
    std::vector<uint8_t> out;
    // Each round stores exactly one byte, so maxChars limits characters, not UTF-8 bytes; the rest
    // of the text is dropped.
    while (!utf8.empty() && out.size() < maxChars) {
        const Decoded decoded = DecodeUtf8(utf8);
        utf8.remove_prefix(decoded.length);
        std::optional<uint8_t> byte;
        if (decoded.codePoint)
            byte = UnicodeToWindows1252(*decoded.codePoint);
        out.push_back(byte.value_or(UnmappableByte));
    }
    return out;
}

} // namespace sumstack::scores
