#pragma once

#include <QObject>

class QSocketNotifier;

namespace drusk {

// The system asking the program to end (SIGTERM, SIGHUP, SIGINT on POSIX:
// a logout, a closed terminal, Ctrl+C in it), taken as the user closing the
// window, so that the settings are written back and no temporary file or lock
// is left. One implementation per platform (end_requests_posix.cpp,
// end_requests_windows.cpp); Windows asks a window to close through the
// window system, which Qt turns into a close already.

// From now on those signals no longer end the process; each is remembered
// until an EndRequests reports it. Call it first thing in main(), so that a
// request made during start-up is not lost.
void CatchEndRequests();

// Reports each request caught since CatchEndRequests() once the event loop
// runs, also one made before this object was built. Builds to an object that
// never reports when CatchEndRequests() was not called.
class EndRequests : public QObject {
    Q_OBJECT
public:
    explicit EndRequests(QObject* parent = nullptr);

Q_SIGNALS:
    void requested();

private:
    void Drain();

    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace drusk
