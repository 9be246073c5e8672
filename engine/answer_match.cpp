/*
 * Compares and measures answers in composed form, with IsAscii letting each function skip
 * ComposedForm for plain ASCII, which composes to itself.
 */
#include "engine/answer_match.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/unicode_form.h"
#include "engine/utf8.h"

namespace drusk {

namespace {

bool IsAscii(std::string_view text) {
    // Gathers the bits of each byte, so one test of the top bit serves the whole text; empty text
    // counts as ASCII.
    unsigned char any = 0;
    for (const char c : text) {
        any |= static_cast<unsigned char>(c);
    }
    return any < 0x80;
}

}  // namespace

std::size_t AnswerBytes(std::string_view typed) {
    if (IsAscii(typed)) {
        return typed.size();
    }
    const std::optional<std::string> composed = ComposedForm(typed);
    // Composing can lengthen text: U+0958 takes 3 bytes but composes to two characters of 3 bytes
    // each, so min(6, 3) gives 3.
    return composed ? std::min(composed->size(), typed.size()) : typed.size();
}

std::string HoldAnswer(std::string typed) {
    if (typed.size() <= kMaxAnswerBytes) {
        return typed;
    }
    std::string held = IsAscii(typed) ? std::move(typed) : ComposedForm(typed).value_or(typed);
    if (held.size() > kMaxAnswerBytes) {
        held.resize(CompleteCharPrefix(held.data(), kMaxAnswerBytes));
    }
    return held;
}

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
    // Two failed compositions are no match, though both optionals are then empty.
    return typedForm && expectedForm && *typedForm == *expectedForm;
}

}  // namespace drusk
