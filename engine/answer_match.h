#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/vocab_record.h"

namespace drusk {

// Whether the typed answer is the expected side: the same text once both are
// in Unicode's canonical composed form (an accent typed as one character
// matches it saved as a letter and a combining mark). Case, spaces,
// punctuation and every other difference count; text that is not valid
// UTF-8 must match byte for byte.
bool AnswerMatches(std::string_view typed, std::string_view expected);

// The bytes an answer takes against kMaxAnswerBytes: the fewer of its own
// and those of its composed form, as it is judged, so that an answer typed
// in decomposed letters (a Korean side as separate jamo) fits as its
// composed self would. Text that is not valid UTF-8 takes its own bytes.
std::size_t AnswerBytes(std::string_view typed);

// Raw bytes of typed text a front end needs to read before it holds an
// answer to kMaxAnswerBytes: a composed character takes at most three times
// its bytes decomposed (a Hangul syllable typed as three jamo).
inline constexpr std::size_t kMaxTypedAnswerBytes = 3 * kMaxAnswerBytes + 6;

// `typed` held to kMaxAnswerBytes: unchanged when it fits as typed, else its
// composed form (itself when not valid UTF-8) cut after the last whole
// character that fits.
std::string HoldAnswer(std::string typed);

}  // namespace drusk
