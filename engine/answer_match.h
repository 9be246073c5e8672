#pragma once

#include <string_view>

namespace drusk {

// Whether the typed answer is the expected side: the same text once both are
// in Unicode's canonical composed form (an accent typed as one character
// matches it saved as a letter and a combining mark). Case, spaces,
// punctuation and every other difference count; text that is not valid
// UTF-8 must match byte for byte.
bool AnswerMatches(std::string_view typed, std::string_view expected);

}  // namespace drusk
