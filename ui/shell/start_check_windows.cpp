#include "shell/start_check.h"

namespace drusk {

// Windows has no per-process limits a user sets from the shell on open files
// or address space: neither can keep the window from starting there.
std::string FileLimitProblem() {
    return {};
}

std::string ThreadProblem() {
    return {};
}

}  // namespace drusk
