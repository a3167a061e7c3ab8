#pragma once

#include "engine/core/bell.h"

#include <string>

struct ca_context;

namespace sumstack::audio {

// The desktop's bell through libcanberra: the "bell" event of the player's sound theme,
// played by the desktop's sound server (or ALSA where none runs). The library is first
// opened at the first ring, so a run that never beeps pays nothing for it; a context that
// could not be made is not asked for again.
class CanberraBell final : public engine::DesktopBell {
public:
    // theme: the sound theme's name; empty for the desktop's own choice.
    explicit CanberraBell(std::string theme = {});
    ~CanberraBell() override;
    CanberraBell(const CanberraBell&) = delete;
    CanberraBell& operator=(const CanberraBell&) = delete;

    bool Ring() override;

private:
    bool Open();

    std::string m_theme;
    ca_context* m_context = nullptr;
    bool m_failed = false;
};

} // namespace sumstack::audio
