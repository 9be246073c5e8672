#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace drusk {

// `text` (UTF-8) in Unicode's canonical composed form, NFC, as the
// platform's library makes it: utf8proc on POSIX, NormalizeString on
// Windows. Nothing when `text` is not valid UTF-8 or the library fails.
std::optional<std::string> ComposedForm(std::string_view text);

}  // namespace drusk
