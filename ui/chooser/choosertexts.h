#pragma once

#include "engine/core/appstate.h"
#include "engine/core/localisedtext.h"

#include <string_view>

namespace sumstack::ui {

// Every text of the level chooser. The rows marked per operation have one row for each
// operation, Adding first.
enum class ChooserText {
    Title,
    Label1, // the prompt
    Panel1, // the warning line
    BitBtn4, // How to play?
    BitBtn1, // Ok
    BitBtn2, // Cancel
    Label2, // the rapid selector's heading
    Label2Hint,
    Edit1Hint,
    Label5, // For example:
    Label3, // beside the left arrow
    Label6, // beside the right arrow
    Label7, // beside the down arrow
    Panel3Adding, // the operation's name in capitals, per operation
    Panel3Subtracting,
    Panel3Multiplying,
    Panel3Dividing,
    Label4Adding, // the how-to-play heading, per operation
    Label4Subtracting,
    Label4Multiplying,
    Label4Dividing,
    Count
};

const LocalisedText& ChooserTextOf(ChooserText text);

// The per-operation row of Panel3 or Label4 for an operation 1..4; Adding otherwise.
ChooserText OperationName(Operation operation);
ChooserText HowToPlayHeading(Operation operation);

// The example equation the main menu writes beside the example cubes.
std::string_view ExampleEquation(Operation operation);

// The "X" button's caption.
inline constexpr std::string_view CloseCaption = "X";

} // namespace sumstack::ui
