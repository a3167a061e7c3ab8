#pragma once

#include "engine/core/appstate.h"
#include "engine/core/localisedtext.h"

#include <string>
#include <string_view>

namespace sumstack::engine {

// The texts the engine writes into the play window's panels, one row per text in the four
// languages: the panels during play, the level end and the game over.
namespace welltext {
    inline constexpr LocalisedText Pause { "&Pause", "&Pausa", "&Pauze", "&Pauze" };
    inline constexpr LocalisedText Level { "Level: ", "Nivel: ", "Niveau: ", "Nivo: " };
    inline constexpr LocalisedText Still { "    Still: ", "Faltan: ", "    Nog: ", "  Noch: " };
    inline constexpr LocalisedText GoToLevel { "You go to level ", "¡ Pasas al nivel ",
        "Je gaat naar niveau ", "Giest nei nivo " };
    inline constexpr LocalisedText GoToLevelEnd { " !", " ! ", " !", " !" };
    inline constexpr LocalisedText PointBonus { " point bonus", " punto de bonus", " punt bonus",
        " punt bonus" };
    inline constexpr LocalisedText PointsBonus { " points bonus", " puntos de bonus",
        " punten bonus", " punten bonus" };
    inline constexpr LocalisedText Proceed { "&Proceed", "&Seguir", "&Doorgaan", "&Trochgean" };
    inline constexpr LocalisedText PressAnyKey { "  Press any key..", "  Pulsa una tecla..",
        "  Druk op een toets..", "  Druk op in toets.." };
}

inline constexpr std::string_view GameOverText = "Game Over";

// The message that flashes at the end of a level: "You go to level 12 !".
std::string LevelMessage(Language language, int nextLevel);

// Whether a caption is the Pause button's in one of the languages.
bool IsPauseCaption(std::string_view caption);

} // namespace sumstack::engine
