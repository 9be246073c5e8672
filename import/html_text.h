#pragma once

#include <string>
#include <string_view>

namespace drusk {

// The text a browser shows for the HTML of a card field, on one line: <br>
// and <div> tags and line breaks become a space each, [sound:...] references
// and every other tag are removed, character references are decoded (the
// numeric forms and HTML's named ones) and U+00A0 becomes a space. What is
// not a complete tag or reference stays as written.
std::string HtmlToText(std::string_view html);

}  // namespace drusk
