#pragma once

#include <csignal>
#include <cstddef>
#include <istream>
#include <string>

// The terminal's platform services: Ctrl+C, whether the input is typed, and
// the output's own writes.
// One implementation per platform (console_posix.cpp, console_windows.cpp).
namespace drusk {

// Set once Ctrl+C has been pressed after CatchInterrupt().
const volatile std::sig_atomic_t& InterruptFlag();

// From now on Ctrl+C sets InterruptFlag() instead of ending the program, and
// a read of the standard input that waits for a line ends at once.
void CatchInterrupt();

// `path` as one word of this platform's command line, for a command the
// terminal suggests: quoted where it needs to be, for a POSIX shell or for
// cmd.exe.
std::string ShellWord(const std::string& path);

// Every text the terminal writes is UTF-8, its translations too; from now
// on a console the output goes to shows it so (Windows' console shows the
// OEM code page otherwise), and is put back as it was when the program ends.
// A POSIX terminal takes the bytes as they are.
void ShowUtf8InConsole();

// The stream the learner's answers are read from: the standard input. On
// Windows, where that is a console, what is typed there, read as UTF-8 as
// the lists are (the console's code page holds few of the letters a list
// may ask for).
std::istream& AnswerInput();

// Whether the standard input is a terminal someone types at.
bool InputIsTerminal();

// Writes up to `size` bytes of `data` to the standard output as they are:
// the count written, or -1 with errno set.
std::ptrdiff_t WriteStandardOutput(const char* data, std::size_t size);

}  // namespace drusk
