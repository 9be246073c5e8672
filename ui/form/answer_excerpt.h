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
QString AnswerExcerpt(const QString& intro, const QString& answer, const QString& outro,
                      const QString& typed, const std::function<bool(const QString&)>& fits);

// The index of the first character of `answer` that differs from `typed`;
// answer.size() when `answer` is all of `typed`'s beginning. Never splits a
// surrogate pair.
qsizetype FirstDifference(const QString& answer, const QString& typed);

}  // namespace drusk
