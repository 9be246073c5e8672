#pragma once

// Work that may hang, run in a child process: a test waits for the child
// without a clock, and a child that hangs ends with the test program when
// ctest's timeout ends that, instead of being left behind.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <functional>

namespace drusk {

// Runs `body` in a forked child and returns its result as the child's exit
// code, or -1 when the child did not exit normally.
inline int ExitCodeInChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Makes `process` end when the test program does.
inline void EndWithParent(QProcess& process) {
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

}  // namespace drusk
