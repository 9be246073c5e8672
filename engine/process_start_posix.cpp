#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "engine/process_start.h"

namespace drusk {

ClosedStreams PrepareProcess() {
    ClosedStreams closed;
    bool* const flags[] = {&closed.input, &closed.output, &closed.errors};
    for (int stream = 0; stream <= 2; ++stream) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        *flags[stream] = true;
        // The lowest free number is the closed stream's own: the lower ones
        // are open by now. Without a null device there is nothing better.
        const int fd = ::open("/dev/null", O_RDWR);
        if (fd >= 0 && fd != stream) {
            ::dup2(fd, stream);
            ::close(fd);
        }
    }
    std::signal(SIGXFSZ, SIG_IGN);
    return closed;
}

}  // namespace drusk
