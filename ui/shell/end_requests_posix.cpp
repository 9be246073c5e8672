// A signal handler may do next to nothing: it writes a byte into a pipe of
// its own, which the event loop watches.
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include "shell/end_requests.h"

namespace drusk {

namespace {

int g_requestPipe[2] = {-1, -1};

extern "C" void OnEndSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a request: nothing is lost by dropping this.
    [[maybe_unused]] const ssize_t written = ::write(g_requestPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

void CatchEndRequests() {
    if (g_requestPipe[0] >= 0 || ::pipe2(g_requestPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        ::sigaction(signal, &action, nullptr);
    }
}

EndRequests::EndRequests(QObject* parent) : QObject(parent) {
    if (g_requestPipe[0] < 0) {
        return;
    }
    m_notifier = new QSocketNotifier(g_requestPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndRequests::Drain);
}

void EndRequests::Drain() {
    char bytes[64];
    while (::read(g_requestPipe[0], bytes, sizeof bytes) > 0) {
    }
    Q_EMIT requested();
}

}  // namespace drusk
