#include "term/console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <streambuf>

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

// What is typed at a console, as UTF-8 lines ending in "\n": the console
// gives it in UTF-16 (its code page would give only the OEM code page's
// characters, and UTF-8 there is not read reliably by every console). A line
// that starts with Ctrl+Z, as the console ends input, ends it; so does a read
// that Ctrl+C cut short.
class ConsoleInput : public std::streambuf {
public:
    explicit ConsoleInput(HANDLE handle) : handle_(handle) {}

protected:
    int_type underflow() override {
        while (gptr() == egptr()) {
            if (!Fill()) {
                return traits_type::eof();
            }
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    bool Fill() {
        if (ended_) {
            return false;
        }
        wchar_t wide[kChunk + 1];
        std::size_t count = 0;
        if (pendingHigh_ != 0) {
            wide[count++] = pendingHigh_;
            pendingHigh_ = 0;
        }
        DWORD read = 0;
        if (!ReadConsoleW(handle_, wide + count, kChunk - 1, &read, nullptr) || read == 0) {
            ended_ = true;
            return false;
        }
        const std::size_t start = count;
        count += read;
        if (atLineStart_ && wide[start] == 0x1A) {
            ended_ = true;
            return false;
        }
        // A character in two halves may be cut between two reads.
        if (wide[count - 1] >= 0xD800 && wide[count - 1] <= 0xDBFF) {
            pendingHigh_ = wide[--count];
        }
        std::wstring line;
        for (std::size_t i = 0; i < count; ++i) {
            if (wide[i] != L'\r') {
                line += wide[i];
            }
        }
        atLineStart_ = !line.empty() && line.back() == L'\n';
        const int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()),
                                             nullptr, 0, nullptr, nullptr);
        bytes_.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        if (size > 0) {
            WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()),
                                bytes_.data(), size, nullptr, nullptr);
        }
        setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
        return true;
    }

    static constexpr DWORD kChunk = 1024;
    HANDLE handle_;
    std::string bytes_;
    wchar_t pendingHigh_ = 0;
    bool atLineStart_ = true;
    bool ended_ = false;
};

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
    // as they are, its line ends as the C library's text mode writes them.
    bool console = false;
    for (const int descriptor : {1, 2}) {
        DWORD mode = 0;
        const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
        if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
            // The C library's text mode would take the bytes for the
            // locale's code page and translate them once more for the
            // console; the console itself ends a line at "\n".
            _setmode(descriptor, _O_BINARY);
            console = true;
        }
    }
    const UINT before = GetConsoleOutputCP();
    if (!console || before == CP_UTF8 || !SetConsoleOutputCP(CP_UTF8)) {
        return;
    }
    // The console outlives the program: the shell it belongs to gets its
    // own code page back.
    g_consoleCodePage = before;
    std::atexit(RestoreConsoleCodePage);
}

std::istream& AnswerInput() {
    static ConsoleInput console(GetStdHandle(STD_INPUT_HANDLE));
    static std::istream typed(&console);
    DWORD mode = 0;
    if (GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode)) {
        return typed;
    }
    return std::cin;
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
