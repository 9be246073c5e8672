/*
 * Composes UTF-8 text by way of UTF-16, the form NormalizeString works on: decode strictly,
 * normalize in a buffer that may grow, encode back. Each step first asks for its size with no
 * buffer.
 */
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <vector>

#include "engine/unicode_form.h"

namespace drusk {

std::optional<std::string> ComposedForm(std::string_view text) {
    // MultiByteToWideChar fails on a length of zero, so empty text would come out as invalid.
    if (text.empty()) {
        return std::string();
    }
    const int size = static_cast<int>(text.size());
    const int wideLength =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (wideLength <= 0) {
        return std::nullopt;
    }
    std::vector<wchar_t> wide(static_cast<std::size_t>(wideLength));
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(),
                          wideLength);
    // The size NormalizeString asks for is an estimate: grow it while it says so.
    int estimate = ::NormalizeString(NormalizationC, wide.data(), wideLength, nullptr, 0);
    std::vector<wchar_t> composed;
    int composedLength = 0;
    for (int attempt = 0; attempt < 4 && estimate > 0; ++attempt) {
        composed.resize(static_cast<std::size_t>(estimate));
        composedLength =
            ::NormalizeString(NormalizationC, wide.data(), wideLength, composed.data(), estimate);
        if (composedLength > 0 || ::GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
            break;
        }
        // A buffer too small gives the next size to try, negated: -12 makes the next attempt 12
        // units.
        estimate = -composedLength;
    }
    // Still 0 when the first estimate was not positive and the loop never ran; negative when four
    // attempts were too few.
    if (composedLength <= 0) {
        return std::nullopt;
    }
    const int utf8Length = ::WideCharToMultiByte(CP_UTF8, 0, composed.data(), composedLength,
                                                 nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(utf8Length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, composed.data(), composedLength, utf8.data(), utf8Length,
                          nullptr, nullptr);
    return utf8;
}

}  // namespace drusk
