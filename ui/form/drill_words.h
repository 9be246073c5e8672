#pragma once

#include <QString>

#include "engine/drill_display.h"

namespace drusk {

// The drill's texts as the learner reads them: the engine writes English and
// says which text it wrote (DrillText); these give each in the language of
// the installed catalogue, under the "DrillText" context, and otherwise
// exactly as the engine wrote it.

// Text `text` in the learner's language.
QString DrillWords(DrillText text);

// The words around the side in the comment after a miss, in the learner's
// language: before it ("The correct answer is: " in English) and after it.
struct AnswerFrame {
    QString intro, outro;
};
AnswerFrame CorrectAnswerFrame();

// The result and the comments of `values` in the learner's language; a
// comment after a miss names the expected side whole.
QString ResultWords(const DisplayValues& values);
QString CommentsWords(const DisplayValues& values);

}  // namespace drusk
