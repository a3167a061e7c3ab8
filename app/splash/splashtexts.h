#pragma once

#include "engine/core/localisedtext.h"

namespace sumstack::app {

// Label3 of the splash window. English and Frisian keep the design text.
inline constexpr LocalisedText SplashLoading { std::nullopt, "Cargando..", "Aan het laden..",
    std::nullopt };
inline constexpr const char* SplashDesignText = "Loading....";

} // namespace sumstack::app
