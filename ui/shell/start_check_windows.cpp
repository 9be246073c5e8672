#include "shell/start_check.h"

namespace drusk {

// Windows has no per-process limits a user sets from the shell on open files
// or address space: neither can keep the window from starting there.
FileLimitFault FileLimitProblem() {
    return {};
}

std::optional<long long> ThreadProblem() {
    return {};
}

}  // namespace drusk
