#pragma once

#include <QString>
#include <functional>

namespace drusk {

// The Comments text after a miss, as the field shows it: `intro`, the whole
// `answer` and `outro` where `fits` accepts that; otherwise `intro`, then the
// answer from a little before the first place where it differs from `typed`
// (the start of the word before the one that differs, or earlier while it
// still fits), with an ellipsis for each end left out, then `outro`. The
// answer keeps its own direction, taken from its first strong character,
// also among words of the other direction around it.
//
// The result's `text`; the first differing character of the answer within it
// starts at `markStart` and is `markLength` long (a letter with its
// combining marks, or a surrogate pair); `markStart` is -1 when the answer
// does not differ (it is all of the typed text's beginning).
struct Excerpt {
    QString text;
    qsizetype markStart;
    qsizetype markLength;
};
Excerpt AnswerExcerpt(const QString& intro, const QString& answer, const QString& outro,
                      const QString& typed, const std::function<bool(const QString&)>& fits);

// The index of the first character of `answer` that differs from `typed`,
// both taken in Unicode's composed form (NFC), as answers are judged;
// answer.size() when `answer` is all of `typed`'s beginning. Never splits a
// surrogate pair, nor a letter from its combining marks.
qsizetype FirstDifference(const QString& answer, const QString& typed);

// How many code units of `text` from `i` make one character: a surrogate
// pair, or a letter with the combining marks after it.
qsizetype CharacterLength(const QString& text, qsizetype i);

}  // namespace drusk
