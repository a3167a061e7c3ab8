#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sumstack::scores {

// Names are kept as Windows-1252 bytes in the data file and travel as UTF-8 everywhere
// else. The conversion is a one-to-one map between the 256 bytes and 256 code points:
// 0x00..0x7F and 0xA0..0xFF are the same code points, 0x80..0x9F follow the code page's
// table (0x80 is U+20AC, 0x9F is U+0178, ...), and the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the same number,
// so every byte a damaged file may hold survives a trip to the screen and back.

char32_t Windows1252ToUnicode(uint8_t byte);

// The byte for a code point, or nothing when the code page cannot hold it.
std::optional<uint8_t> UnicodeToWindows1252(char32_t codePoint);

std::string Windows1252ToUtf8(std::span<const uint8_t> bytes);

// The byte stored for a character the code page cannot hold.
inline constexpr uint8_t UnmappableByte = '?';

// Converts UTF-8 text to at most maxChars Windows-1252 bytes, one per character. A
// character the code page cannot hold and each malformed UTF-8 sequence (stray
// continuation byte, truncated or overlong sequence, surrogate, value above U+10FFFF)
// become one '?'; the text after it is read on.
std::vector<uint8_t> Utf8ToWindows1252(std::string_view utf8, std::size_t maxChars);

} // namespace sumstack::scores
