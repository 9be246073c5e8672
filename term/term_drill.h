#pragma once

#include <csignal>
#include <istream>
#include <ostream>

#include "engine/list_source.h"
#include "term/term_options.h"

namespace drusk {

// Exit statuses of a drill in the terminal.
inline constexpr int kExitMastered = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUnusable = 2;  // also bad usage
inline constexpr int kExitInputEnded = 3;

// Runs one drill on options.path: prints the run to `out` and reads one answer
// a line from `in` (a trailing CR of a CR LF line end is dropped; an answer is
// kept to 200 bytes, more than any side holds). `echo`
// repeats each answer after its prompt, for input that is not typed at a
// terminal. Ends the run as Reset would when `in` ends or `interrupted` is
// set. Returns one of the statuses above; a hint for an unusable file goes to `err`.
// Stops with kExitUnusable once `out` fails: the caller says why.
// `lists` is the engine's converter for other trainers' lists, if any.
int RunDrill(const TermOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
             bool echo, const volatile std::sig_atomic_t& interrupted,
             const ListConverter* lists = nullptr);

}  // namespace drusk
