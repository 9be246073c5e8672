#include "term/console.h"

#include <io.h>

#include <cstdio>

namespace drusk {
namespace {

volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void OnInterrupt(int) {
    // The drill looks at the flag before and after each read of an answer.
    g_interrupted = 1;
}

}  // namespace

const volatile std::sig_atomic_t& InterruptFlag() {
    return g_interrupted;
}

void CatchInterrupt() {
    std::signal(SIGINT, OnInterrupt);
}

bool InputIsTerminal() {
    return _isatty(_fileno(stdin)) != 0;
}

}  // namespace drusk
