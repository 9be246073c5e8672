#pragma once

#include <csignal>

// The terminal's platform services: Ctrl+C, and whether the input is typed.
// One implementation per platform (console_posix.cpp, console_windows.cpp).
namespace drusk {

// Set once Ctrl+C has been pressed after CatchInterrupt().
const volatile std::sig_atomic_t& InterruptFlag();

// From now on Ctrl+C sets InterruptFlag() instead of ending the program, and
// a read of the standard input that waits for a line ends at once.
void CatchInterrupt();

// Whether the standard input is a terminal someone types at.
bool InputIsTerminal();

}  // namespace drusk
