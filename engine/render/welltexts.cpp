/*
 * Builds the level-end message and tests a caption against the Pause texts.
 */
#include "engine/render/welltexts.h"

namespace sumstack::engine {

std::string LevelMessage(Language language, int nextLevel)
{
    return std::string(TextOrEnglish(welltext::GoToLevel, language)) + std::to_string(nextLevel)
        + " !";
}

// The match is exact, ampersand included: "&Pausa" passes and "Pausa" does not.
bool IsPauseCaption(std::string_view caption)
{
    const LocalisedText& pause = welltext::Pause;
    for (const auto& text : { pause.english, pause.spanish, pause.dutch, pause.frisian }) {
        if (text && caption == *text)
            return true;
    }
    return false;
}

} // namespace sumstack::engine
