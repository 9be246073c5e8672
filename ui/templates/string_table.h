#pragma once

#include <QString>

namespace drusk {

// Reading the string table (res/strings.cpp) by id.

// The text of string `id`; empty when the table has no such string.
QString TableString(int id);

// A command string's status-bar prompt: the part before the line feed,
// trailing blank included; the whole string when it has no line feed.
QString CommandPrompt(int id);

// A command string's tooltip: the part after the line feed; empty without one.
QString CommandTooltip(int id);

// Field `index` (0..6) of the document string 128; empty when absent.
QString DocStringField(int index);

}  // namespace drusk
