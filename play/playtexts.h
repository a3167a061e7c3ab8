#pragma once

#include "engine/core/appstate.h"
#include "engine/core/wellcanvas.h"

#include <string_view>

namespace sumstack::play {

// The play window's own texts in one language, blanks and accelerator markers kept.
struct PlayTexts {
    std::string_view title; // padded with blanks to 26 characters
    std::string_view level; // Panel5 before the engine writes to it
    std::string_view score; // Panel6
    std::string_view still; // Panel8
    std::string_view next; // Panel7
    std::string_view exit; // BitBtn2
    std::string_view instructions; // BitBtn3
    std::string_view pause; // BitBtn1 while playing
    std::string_view proceed; // BitBtn1 while paused
};

// A language outside 1..4 reads as English.
PlayTexts PlayTextsFor(Language language);

// The name of the operation shown in Panel3; empty for no operation.
std::string_view OperationName(Operation operation, Language language);

} // namespace sumstack::play
