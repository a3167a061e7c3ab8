// The desktop scale at which the smallest layout (640x480 logical pixels) fits a screen.

#include "app/desktopscale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using sumstack::app::FittingScaleFactor;

namespace {

struct ScaleCase {
    const char* name;
    int width, height; // device pixels
    double scale; // device pixels per logical pixel now
    double given; // the factor the toolkit was given
    std::optional<double> factor; // the factor to give instead
};

const ScaleCase ScaleCases[] = {
    // 1024x768 at 2.67 is 383x287 logical; 1.6 makes it 640x480.
    { "ScaleFactor267On1024", 1024, 768, 2.67, 2.67, 1.6 },
    // Font DPI 192 doubles the desktop's scale; 0.8 on top of it gives 1.6.
    { "FontDpi192On1024", 1024, 768, 2.0, 1.0, 0.8 },
    { "ScaleFactor2On1024", 1024, 768, 2.0, 2.0, 1.6 },
    // 1280x800: the width allows 2, the height 1.666; the height decides.
    { "FontDpi192On1280x800", 1280, 800, 2.0, 1.0, 0.833 },
    { "ScaleFactor15On800", 800, 600, 1.5, 1.5, 1.25 },
    { "ScaleFactor2On640", 640, 480, 2.0, 1.0, 0.5 },
    // Screens that hold 640x480 logical pixels keep their scale.
    { "ScaleFactor15On1024", 1024, 768, 1.5, 1.5, std::nullopt },
    { "ExactFitOn1024", 1024, 768, 1.6, 1.6, std::nullopt },
    { "PlainOn1024", 1024, 768, 1.0, 1.0, std::nullopt },
    { "FontDpi192On1920x1080", 1920, 1080, 2.0, 1.0, std::nullopt },
    // A screen below 640x480 at scale 1 fits at no scale of 1 or more: left as it is.
    { "TinyScreen", 600, 400, 1.5, 1.5, std::nullopt },
};

class ScaleTest : public ::testing::TestWithParam<ScaleCase> { };

TEST_P(ScaleTest, factorIsTheLargestAtWhich640x480Fits)
{
    const ScaleCase& c = GetParam();
    const std::optional<double> factor = FittingScaleFactor(c.width, c.height, c.scale, c.given);
    ASSERT_EQ(factor.has_value(), c.factor.has_value());
    if (!factor)
        return;
    EXPECT_NEAR(*factor, *c.factor, 0.0005);
    // At the new scale the screen holds the smallest layout.
    const double scale = c.scale * *factor / c.given;
    EXPECT_GE(std::floor(c.width / scale + 1e-6), 640);
    EXPECT_GE(std::floor(c.height / scale + 1e-6), 480);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaleTest, ::testing::ValuesIn(ScaleCases),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

} // namespace
