#include "play/audio/canberrabell.h"
#include "play/audio/quietalsa.h"

#include <canberra.h>

namespace sumstack::audio {

CanberraBell::CanberraBell(std::string theme)
    : m_theme(std::move(theme))
{
}

CanberraBell::~CanberraBell()
{
    if (m_context)
        ca_context_destroy(m_context);
}

bool CanberraBell::Open()
{
    if (m_context || m_failed)
        return m_context != nullptr;
    SilenceAlsaMessages(); // where no sound server runs the library tries ALSA itself
    if (ca_context_create(&m_context) != CA_SUCCESS) {
        m_context = nullptr;
        m_failed = true;
        return false;
    }
    ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, "Sumstack", CA_PROP_APPLICATION_ID,
        "sumstack", nullptr);
    if (!m_theme.empty())
        ca_context_change_props(
            m_context, CA_PROP_CANBERRA_XDG_THEME_NAME, m_theme.c_str(), nullptr);
    return true;
}

bool CanberraBell::Ring()
{
    if (!Open())
        return false;
    // Success means the sound was found and has started; a theme without a bell sound, a
    // missing sound server or device, and every other failure return an error instead.
    return ca_context_play(m_context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
               "Sumstack's beep", nullptr)
        == CA_SUCCESS;
}

} // namespace sumstack::audio
