#pragma once

#include "engine/core/appstate.h"
#include "engine/core/localisedtext.h"

#include <optional>
#include <string_view>

namespace sumstack::scores {

// The texts of the high-score window, one row each.
enum class ScoresText {
    BitBtn1, // Ok
    BitBtn2, // of Adding
    BitBtn3, // of Subtracting
    BitBtn5, // of Multiplying
    BitBtn6, // of Dividing
    TitleAdding, // Panel14, on the 480 class
    TitleSubtracting,
    TitleMultiplying,
    TitleDividing,
    LeaveQuestion, // asked when the player leaves a new row without a name
};
inline constexpr int ScoresTextCount = 10;

struct ScoresTextRow {
    ScoresText id;
    LocalisedText text;
};

// The whole table, in the order of ScoresText.
const std::array<ScoresTextRow, ScoresTextCount>& ScoresTextTable();

// The literal for a language, or nothing when the language leaves it out.
std::optional<std::string_view> ScoresTextFor(ScoresText text, Language language);

// The title row of an operation; nothing for an operation outside 1..4.
std::optional<ScoresText> TitleTextOf(Operation operation);

// The caption of the window (never on screen in full-screen mode, where it has no title
// bar), and the column heads, which are the same in every language.
inline constexpr std::string_view ScoresWindowCaption = "Sumstack 3.1 High Scores";
inline constexpr std::string_view ScoreHead = "Score";
inline constexpr std::string_view LevelHead = "Level";

// The warning shown when the screen became smaller than at start-up; English only.
inline constexpr std::string_view ScreenChangedText
    = "The size of the screen has been changed! You´d better stop the program and start "
      "it again! ";
inline constexpr std::string_view ScreenChangedCaption = "Warning";

} // namespace sumstack::scores
