#include "term/console.h"

#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace drusk {
namespace {

volatile std::sig_atomic_t g_interrupted = 0;

// The console's output code page before the program changed it; 0 while
// unchanged.
UINT g_consoleCodePage = 0;

extern "C" void RestoreConsoleCodePage() {
    if (g_consoleCodePage != 0) {
        SetConsoleOutputCP(g_consoleCodePage);
    }
}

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

void ShowUtf8InConsole() {
    // Only where a console shows the output: a pipe or a file gets the bytes
    // as they are in any case.
    DWORD mode = 0;
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
    if (!GetConsoleMode(handle, &mode) && !GetConsoleMode(errors, &mode)) {
        return;
    }
    const UINT before = GetConsoleOutputCP();
    if (before == CP_UTF8 || !SetConsoleOutputCP(CP_UTF8)) {
        return;
    }
    // The console outlives the program: the shell it belongs to gets its
    // own code page back.
    g_consoleCodePage = before;
    std::atexit(RestoreConsoleCodePage);
}

bool InputIsTerminal() {
    return _isatty(_fileno(stdin)) != 0;
}

std::ptrdiff_t WriteStandardOutput(const char* data, std::size_t size) {
    // The C library's own write, in the mode the stream has (text mode turns
    // a line end into CR LF, as std::cout does).
    const unsigned count = size > 0x7FFFFFFF ? 0x7FFFFFFFu : static_cast<unsigned>(size);
    return ::_write(_fileno(stdout), data, count);
}

}  // namespace drusk

namespace drusk {

// cmd.exe takes a name in double quotes, which no Windows name holds.
std::string ShellWord(const std::string& path) {
    const bool plain = !path.empty() && path.find_first_not_of(
                                            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                            "0123456789_./\\:+,@-") == std::string::npos;
    return plain ? path : "\"" + path + "\"";
}

}  // namespace drusk
