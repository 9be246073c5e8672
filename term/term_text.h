#pragma once

#include <initializer_list>
#include <string>

#include "engine/drill_texts.h"

// The terminal's texts in the learner's language. The catalogue is gettext's
// "drusk2-term"; the language comes from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG as gettext reads them (pt_BR falls back to pt, zh_CN to zh), and on
// Windows, where none of them is set, from the user's display languages.
// With no catalogue for it, or under C, every text is its English source
// unchanged.
namespace drusk {

// Marks a literal for the catalogue where it is not looked up at once (a
// table of texts); Tr() looks it up where it is shown.
#define DRUSK_N_(text) text
// The same for a sentence with a form for a count of one and one for any
// other count: the two initialise two neighbouring fields or elements, and
// TrN() looks them up as one.
#define DRUSK_NN_(one, many) one, many

// Loads the catalogue of the environment's language. Called once, before the
// first text is shown; only the messages follow the locale (the drill reads
// and writes UTF-8 whatever the locale's character set).
void StartTermLanguage();

// The translation of the English text `english`, in UTF-8.
const char* Tr(const char* english);

// The plural form of the count `n`: `singular` or `plural` in English.
const char* TrN(const char* singular, const char* plural, unsigned long n);

// `format` with its numbered placeholders %1$s, %2$s, ... replaced by the
// texts in `args` (and %% by %): a translation may put them in any order.
// Nothing else in `format` is read as a directive.
std::string Fill(const char* format, std::initializer_list<std::string> args);

// One of the drill's texts as the terminal shows it, by what it is:
// `english` is shown as it is where `id` is none of them (kOther), and
// `answer` is the expected answer kCorrectAnswerIs names.
std::string DrillTextShown(DrillText id, const std::string& english, const std::string& answer);

}  // namespace drusk
