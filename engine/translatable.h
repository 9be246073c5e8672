#pragma once

// DRUSK_TEXT(context, text) is `text` itself, unchanged. It marks a text that
// the front ends show in the learner's language, and names the part of the
// program the text belongs to, for the tools that gather the texts into the
// catalogues: lupdate reads it as QT_TRANSLATE_NOOP, xgettext as a keyword
// with a context. The words stay the program's English source.
#define DRUSK_TEXT(context, text) text

// DRUSK_COUNTED_TEXT(context, text) is `text` too, a text with a count in it
// ("%n"): the catalogues give it one form for each plural form of their
// language (lupdate reads it as QT_TRANSLATE_N_NOOP).
#define DRUSK_COUNTED_TEXT(context, text) text
