#pragma once

#include <QString>

namespace drusk {

// Reading the string table (res/strings.cpp) by id. Each text is given in
// the learner's language where the installed catalogue has it, else as the
// table has it.

// The text of string `id`; empty when the table has no such string.
QString TableString(int id);

// String `id` as the table has it, in every language: for names that must
// not change with the language, such as the settings' file and key.
QString SourceString(int id);

// A command string's status-bar prompt: the part before the line feed,
// trailing blank included; the whole string when it has no line feed.
QString CommandPrompt(int id);

// A command string's tooltip: the part after the line feed; empty without one.
QString CommandTooltip(int id);

// Field `index` (0..6) of the document string 128; empty when absent.
QString DocStringField(int index);

}  // namespace drusk
