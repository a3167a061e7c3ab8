#pragma once

#include "engine/core/appstate.h"

#include <optional>
#include <string_view>

namespace sumstack {

// One text of a window in the four languages, written in UTF-8 with the characters the
// literals have ("Menú", "Lûd", "as´t"), blanks and "&" markers kept. A cell that a
// language leaves out is empty (std::nullopt): in that language the control keeps the
// text the last applied language gave it. An empty string is a text like any other.
struct LocalisedText {
    std::optional<std::string_view> english;
    std::optional<std::string_view> spanish;
    std::optional<std::string_view> dutch;
    std::optional<std::string_view> frisian;
};

// The literal to assign for a language: nothing when the language leaves the cell out or
// is no language code at all (the control then keeps what it shows).
constexpr std::optional<std::string_view> TextFor(const LocalisedText& text, Language language)
{
    switch (language) {
    case Language::English:
        return text.english;
    case Language::Spanish:
        return text.spanish;
    case Language::Dutch:
        return text.dutch;
    case Language::Frisian:
        return text.frisian;
    }
    return std::nullopt;
}

// The literal for a language where some text must be shown (a caption the engine writes):
// a language outside the four, or a cell the language leaves out, reads English.
constexpr std::string_view TextOrEnglish(const LocalisedText& text, Language language)
{
    if (const auto found = TextFor(text, language))
        return *found;
    return text.english.value_or(std::string_view {});
}

} // namespace sumstack
