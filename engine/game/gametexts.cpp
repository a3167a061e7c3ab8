/*
 * Supplies the level-end and game-over texts in four languages, chosen by the language's number. A
 * number outside the four falls back to the English text, so callers get a usable caption in every
 * case.
 */
#include "engine/game/gametexts.h"

#include <array>

namespace sumstack::engine {

namespace {

    using Texts = std::array<std::string_view, 4>;

    std::string_view ByLanguage(const Texts& texts, Language language)
    {
        // Languages count from 1 and the array from 0: language 2 reads texts[1], the Spanish one.
        const int index = static_cast<int>(language) - 1;
        return index >= 0 && index < 4 ? texts[index] : texts[0];
    }

} // namespace

std::string LevelMessage(Language language, int nextLevel)
{
    static constexpr Texts before { "You go to level ", "¡ Pasas al nivel ", "Je gaat naar niveau ",
        "Giest nei nivo " };
    // The closing " !" is shared by the four languages, so the table holds only the part before
    // the number.
    return std::string(ByLanguage(before, language)) + std::to_string(nextLevel) + " !";
}

std::string_view ProceedCaption(Language language)
{
    static constexpr Texts captions { "&Proceed", "&Seguir", "&Doorgaan", "&Trochgean" };
    return ByLanguage(captions, language);
}

std::string_view PressAnyKeyText(Language language)
{
    static constexpr Texts texts { "  Press any key..", "  Pulsa una tecla..",
        "  Druk op een toets..", "  Druk op in toets.." };
    return ByLanguage(texts, language);
}

} // namespace sumstack::engine
