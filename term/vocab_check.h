#pragma once

#include <ostream>
#include <string>

namespace drusk {

// Exit statuses of the checker.
inline constexpr int kCheckClean = 0;
inline constexpr int kCheckReported = 1;
inline constexpr int kCheckUnreadable = 2;

// Reads the vocabulary file at `path` once, through the engine's own line
// reader, and writes to `out` one "PATH:LINE: message" line for every line
// that will not drill as its author meant, then "N questions in M levels of K"
// with K = questionsPerLevel (1..30). Memory stays bounded however long the
// file is; a missing file is reported, never created. Returns a status above;
// why a file cannot be read goes to `err`.
int CheckVocabularyFile(const std::string& path, int questionsPerLevel, std::ostream& out,
                        std::ostream& err);

}  // namespace drusk
