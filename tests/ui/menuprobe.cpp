// The real program, watched: it runs exactly as the main routine runs it and prints one
// line whenever the play window is shown, with the game it is about to start, e.g.
// "play operation 1 level 3". The end-to-end tests read these lines.

#include "app/session.h"
#include "play/playwindow.h"

#include <QApplication>

#include <cstdio>

namespace {

class PlayWatcher : public QObject {
public:
    explicit PlayWatcher(sumstack::app::Session& session)
        : m_session(session)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && dynamic_cast<sumstack::PlayWindow*>(watched)) {
            const sumstack::AppState& state = m_session.State();
            std::printf("play operation %d level %d\n", int(state.operation), int(state.level));
            std::fflush(stdout);
        }
        return false;
    }

private:
    sumstack::app::Session& m_session;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    sumstack::app::Session session;
    PlayWatcher watcher(session);
    app.installEventFilter(&watcher);
    return session.Run();
}
