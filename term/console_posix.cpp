#include "term/console.h"

#include <unistd.h>

#include <iostream>

namespace drusk {
namespace {

volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void OnInterrupt(int) {
    g_interrupted = 1;
    // A read waiting for an answer fails at once, and so does one that was
    // just about to start: Ctrl+C never leaves the drill waiting for a line.
    close(STDIN_FILENO);
}

}  // namespace

const volatile std::sig_atomic_t& InterruptFlag() {
    return g_interrupted;
}

void CatchInterrupt() {
    // Installed without restarting interrupted calls, so a waiting read ends.
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
}

void ShowUtf8InConsole() {}

std::istream& AnswerInput() {
    return std::cin;
}

bool InputIsTerminal() {
    return isatty(STDIN_FILENO) != 0;
}

std::ptrdiff_t WriteStandardOutput(const char* data, std::size_t size) {
    return ::write(STDOUT_FILENO, data, size);
}

}  // namespace drusk

namespace drusk {

std::string ShellWord(const std::string& path) {
    const bool plain = !path.empty() && path.find_first_not_of(
                                            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                            "0123456789_./+,:@%-") == std::string::npos;
    if (plain) {
        return path;
    }
    std::string word = "'";
    for (const char c : path) {
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return word + "'";
}

}  // namespace drusk
