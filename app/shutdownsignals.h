#pragma once

#include <QObject>

#include <array>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace sumstack::app {

// Turns SIGTERM, SIGINT and SIGHUP into a call on the event loop. The handler only writes
// one byte into a pipe (safe inside a signal handler); the loop's socket notifier reads it
// and calls the hook, once per signal received. A signal that is ignored when the handler
// is made (the program was started under nohup) stays ignored. One instance per process.
class ShutDownSignals : public QObject {
    Q_OBJECT
public:
    explicit ShutDownSignals(std::function<void(int signal)> onSignal);
    ~ShutDownSignals() override;

    // Whether the three handlers are installed (false when the pipe could not be made).
    bool Installed() const { return m_installed; }

private:
    void Drain();

    std::function<void(int)> m_onSignal;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_installed = false;
    std::array<bool, 3> m_ignored {}; // SIGTERM, SIGINT, SIGHUP as inherited
};

} // namespace sumstack::app
