/*
 * Carries a signal from its handler to ordinary code on the event loop: OnSignal writes the number
 * into a pipe, the notifier wakes, and Drain hands each byte to the hook.
 */
#include "app/shutdownsignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace sumstack::app {

namespace {

    // At file scope because a signal handler gets no object pointer.
    int g_pipe[2] = { -1, -1 };
    constexpr std::array<int, 3> Signals { SIGTERM, SIGINT, SIGHUP };

    extern "C" void OnSignal(int signal)
    {
        // write may change errno, which the interrupted code may be about to read.
        const int saved = errno;
        const unsigned char byte = static_cast<unsigned char>(signal);
        [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
        errno = saved;
    }

} // namespace

ShutDownSignals::ShutDownSignals(std::function<void(int)> onSignal)
    : m_onSignal(std::move(onSignal))
{
    // Non-blocking at both ends: a full pipe cannot stall the handler, and an empty one ends
    // Drain's loop.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &ShutDownSignals::Drain);
    struct sigaction action { };
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signals.size(); ++i) {
        // A signal the starter chose to ignore (nohup) stays ignored.
        struct sigaction inherited { };
        ::sigaction(Signals[i], nullptr, &inherited);
        m_ignored[i] = inherited.sa_handler == SIG_IGN;
        if (!m_ignored[i])
            ::sigaction(Signals[i], &action, nullptr);
    }
    m_installed = true;
}

ShutDownSignals::~ShutDownSignals()
{
    if (!m_installed)
        return;
    // Handlers go before the pipe closes, or a late signal would write to a closed or reused
    // descriptor.
    for (std::size_t i = 0; i < Signals.size(); ++i)
        if (!m_ignored[i])
            ::signal(Signals[i], SIG_DFL);
    m_notifier.reset();
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void ShutDownSignals::Drain()
{
    unsigned char bytes[16];
    ssize_t count = 0;
    // Signals that piled up are delivered in one pass, up to 16 per read.
    while ((count = ::read(g_pipe[0], bytes, sizeof bytes)) > 0)
        for (ssize_t i = 0; i < count; ++i)
            if (m_onSignal)
                m_onSignal(bytes[i]);
}

} // namespace sumstack::app
