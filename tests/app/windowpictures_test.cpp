// The windows' pictures go to the X server over the connection (no shared memory, so Qt
// makes no round trip before each repaint); a value the user gave is kept.
#include "app/desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

struct PicturesCase {
    const char* name;
    std::optional<std::string> given; // QT_XCB_NO_MITSHM before the call; nullopt: unset
    std::string after;
};

class WindowPictures : public ::testing::TestWithParam<PicturesCase> { };

// Fails when the switch is not set, or a value the user gave is overwritten.
TEST_P(WindowPictures, sharedMemoryOffUnlessTheUserChose)
{
    const PicturesCase& c = GetParam();
    if (c.given)
        setenv("QT_XCB_NO_MITSHM", c.given->c_str(), 1);
    else
        unsetenv("QT_XCB_NO_MITSHM");
    sumstack::app::SendWindowPicturesOverTheConnection();
    const char* value = std::getenv("QT_XCB_NO_MITSHM");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(std::string(value), c.after);
    unsetenv("QT_XCB_NO_MITSHM");
}

INSTANTIATE_TEST_SUITE_P(Choices, WindowPictures,
    ::testing::Values(PicturesCase { "unset", std::nullopt, "1" },
        PicturesCase { "userGaveEmpty", "", "" }, PicturesCase { "userSaysZero", "0", "0" },
        PicturesCase { "userSaysOne", "1", "1" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
