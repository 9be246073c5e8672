#pragma once

#include <ostream>
#include <string>

#include "engine/list_source.h"

namespace drusk {

// Exit statuses of the checker.
inline constexpr int kCheckClean = 0;
inline constexpr int kCheckReported = 1;
inline constexpr int kCheckUnreadable = 2;

// Why the file at `path` cannot be read as a vocabulary file, or "" when it
// can be tried: a regular file or a pipe. Never creates or opens the file.
// `allowDevices` lets character and block devices through (the drill reads
// them as the window does; the checker, which reads to the end, cannot).
std::string UnreadableReason(const std::string& path, bool allowDevices);

// The second reader of the vocabulary format, beside the drill's: reads the
// file at `path` once, through the drill's own line reader and line rule, and
// writes to `out` one "PATH:LINE: message" line for every line that will not
// drill as its author meant, then "N questions in M levels of K" with
// K = questionsPerLevel (1..30). A pipe is read to its end. Memory stays
// bounded however long the file is; a missing file is reported, never
// created. Returns a status above; why a file cannot be read goes to `err`.
// With `lists`, a file in another trainer's format is checked as the list
// it converts to, as the drill given the same converter reads it.
int CheckVocabularyFile(const std::string& path, int questionsPerLevel, std::ostream& out,
                        std::ostream& err, const ListConverter* lists = nullptr);

}  // namespace drusk
