// The real program, watched: it runs exactly as the main routine runs it and prints one
// line whenever the play window is shown, with the game it is about to start, e.g.
// "play operation 1 level 3", and one line with the switches when it ends, e.g.
// "end sound 1 music 0 language 1 scheme 1". The end-to-end tests read these lines.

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
        if (event->type() == QEvent::Show && dynamic_cast<sumstack::play::PlayWindow*>(watched)) {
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
    const int code = session.Run();
    const sumstack::AppState& state = session.State();
    std::printf("end sound %d music %d language %d scheme %d\n", state.soundEffectsOn,
        state.musicOn, int(state.language), int(state.colourScheme));
    std::fflush(stdout);
    return code;
}
