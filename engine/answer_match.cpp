#include "engine/answer_match.h"

#include <optional>
#include <string>

#include "engine/unicode_form.h"

namespace drusk {

namespace {

bool IsAscii(std::string_view text) {
    unsigned char any = 0;
    for (const char c : text) {
        any |= static_cast<unsigned char>(c);
    }
    return any < 0x80;
}

}  // namespace

bool AnswerMatches(std::string_view typed, std::string_view expected) {
    if (typed == expected) {
        return true;
    }
    // Text in one form only when it is plain ASCII, and in either form the
    // same bytes: most answers are judged without normalising.
    if (IsAscii(typed) && IsAscii(expected)) {
        return false;
    }
    const std::optional<std::string> typedForm = ComposedForm(typed);
    const std::optional<std::string> expectedForm = ComposedForm(expected);
    return typedForm && expectedForm && *typedForm == *expectedForm;
}

}  // namespace drusk
