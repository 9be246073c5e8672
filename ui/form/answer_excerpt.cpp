#include "form/answer_excerpt.h"

#include <algorithm>
#include <vector>

namespace drusk {

namespace {

const QChar kEllipsis(0x2026);
const QChar kLeftToRightIsolate(0x2066);
const QChar kRightToLeftIsolate(0x2067);
const QChar kPopIsolate(0x2069);
// A difference deep inside a word without spaces (Japanese, say) is shown
// after at most this many characters of what came before it.
constexpr qsizetype kMaxLeadIn = 12;

// An answer of the other direction than the words around it is set apart
// from them, so that it is laid out as it is on its own; one of the same
// direction already is.
QString Isolated(const QString& part, bool rightToLeft, bool aroundRightToLeft) {
    if (rightToLeft == aroundRightToLeft) {
        return part;
    }
    return (rightToLeft ? kRightToLeftIsolate : kLeftToRightIsolate) + part + kPopIsolate;
}

bool StartsWord(const QString& text, qsizetype i) {
    return i == 0 || (text[i - 1].isSpace() && !text[i].isSpace());
}

// Where a shown part of `text` may begin, at or before `limit`: word starts
// from the nearest back to the first, then the text's start.
std::vector<qsizetype> StartsBefore(const QString& text, qsizetype limit) {
    std::vector<qsizetype> starts;
    for (qsizetype i = std::min(limit, text.size() - 1); i > 0; --i) {
        if (StartsWord(text, i)) {
            starts.push_back(i);
        }
    }
    return starts;
}

// The shown part never begins or ends inside a surrogate pair.
qsizetype AtCharacter(const QString& text, qsizetype i) {
    return i > 0 && i < text.size() && text[i].isLowSurrogate() ? i - 1 : i;
}

}  // namespace

qsizetype FirstDifference(const QString& answer, const QString& typed) {
    const qsizetype common = std::min(answer.size(), typed.size());
    qsizetype i = 0;
    while (i < common && answer[i] == typed[i]) {
        ++i;
    }
    return AtCharacter(answer, i);
}

QString AnswerExcerpt(const QString& intro, const QString& answer, const QString& outro,
                      const QString& typed, const std::function<bool(const QString&)>& fits) {
    const bool rightToLeft = answer.isRightToLeft();
    // Words of neither direction (none, or digits only) read left to right.
    const bool aroundRightToLeft = (intro + outro).isRightToLeft();
    const QString whole = intro + Isolated(answer, rightToLeft, aroundRightToLeft) + outro;
    if (fits(whole) || answer.isEmpty()) {
        return whole;
    }
    const qsizetype difference = std::min(FirstDifference(answer, typed), answer.size() - 1);
    // The lead-in: the word before the one that differs.
    qsizetype leadIn = difference;
    for (int word = 0; word < 2 && leadIn > 0; ++word) {
        while (leadIn > 0 && answer[leadIn - 1].isSpace()) {
            --leadIn;
        }
        while (leadIn > 0 && !answer[leadIn - 1].isSpace()) {
            --leadIn;
        }
    }
    leadIn = AtCharacter(answer, std::max(leadIn, difference - kMaxLeadIn));
    const auto shown = [&](qsizetype from, qsizetype to) {
        QString part = answer.mid(from, to - from);
        if (from > 0) {
            part.prepend(kEllipsis);
        }
        if (to < answer.size()) {
            part.append(kEllipsis);
        }
        return intro + Isolated(part, rightToLeft, aroundRightToLeft) + outro;
    };
    if (fits(shown(leadIn, answer.size()))) {
        // Up to the end: as much of what comes before as the field takes.
        qsizetype from = leadIn;
        for (qsizetype start : StartsBefore(answer, leadIn - 1)) {
            if (!fits(shown(start, answer.size()))) {
                break;
            }
            from = start;
        }
        return shown(from, answer.size());
    }
    // Even the lead-in and the rest are too long: the end gives way.
    const qsizetype least = difference + (answer[difference].isHighSurrogate() ? 2 : 1);
    qsizetype to = answer.size() - 1;
    while (to > least && !fits(shown(leadIn, AtCharacter(answer, to)))) {
        --to;
    }
    return shown(leadIn, std::max(AtCharacter(answer, to), least));
}

}  // namespace drusk
