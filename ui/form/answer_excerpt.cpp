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

// Whether a composed character may end before position `i` of `text`: not
// inside a surrogate pair, nor before a combining mark, which NFC may fold
// into the letter before it.
bool CharacterEndsBefore(const QString& text, qsizetype i) {
    if (i <= 0 || i >= text.size()) {
        return true;
    }
    if (text[i].isLowSurrogate()) {
        return false;
    }
    const char32_t next = text[i].isHighSurrogate() && i + 1 < text.size()
                              ? QChar::surrogateToUcs4(text[i], text[i + 1])
                              : text[i].unicode();
    return !QChar::isMark(next);
}

}  // namespace

qsizetype FirstDifference(const QString& answer, const QString& typed) {
    // Compared as the answer is judged, in NFC: a file may spell "é" as "e"
    // and a combining accent, the keyboard as one character.
    const QString typedForm = typed.normalized(QString::NormalizationForm_C);
    qsizetype matched = 0;
    for (qsizetype i = 1; i <= answer.size(); ++i) {
        if (!CharacterEndsBefore(answer, i)) {
            continue;
        }
        if (!typedForm.startsWith(answer.left(i).normalized(QString::NormalizationForm_C))) {
            break;
        }
        matched = i;
    }
    return matched;
}

qsizetype CharacterLength(const QString& text, qsizetype i) {
    qsizetype end = i + 1;
    while (end < text.size() && !CharacterEndsBefore(text, end)) {
        ++end;
    }
    return std::min(end, text.size()) - i;
}

Excerpt AnswerExcerpt(const QString& intro, const QString& answer, const QString& outro,
                      const QString& typed, const std::function<bool(const QString&)>& fits) {
    const qsizetype found = FirstDifference(answer, typed);
    const bool rightToLeft = answer.isRightToLeft();
    // Words of neither direction (none, or digits only) read left to right.
    const bool aroundRightToLeft = (intro + outro).isRightToLeft();
    const qsizetype isolate = rightToLeft == aroundRightToLeft ? 0 : 1;
    // The differing character, at `at` in what is shown of the answer from `from`.
    const auto marked = [&](QString text, qsizetype from, qsizetype at) {
        Excerpt excerpt{std::move(text), -1, 0};
        if (found < answer.size()) {
            excerpt.markStart = intro.size() + isolate + at + (found - from);
            excerpt.markLength = CharacterLength(answer, found);
        }
        return excerpt;
    };
    const QString whole = intro + Isolated(answer, rightToLeft, aroundRightToLeft) + outro;
    if (fits(whole) || answer.isEmpty()) {
        return marked(whole, 0, 0);
    }
    const qsizetype difference = std::min(found, answer.size() - 1);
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
        return marked(shown(from, answer.size()), from, from > 0 ? 1 : 0);
    }
    // Even the lead-in and the rest are too long: the end gives way, and
    // then, on a very narrow field, the lead-in, down to the differing
    // character itself.
    const qsizetype least = difference + CharacterLength(answer, difference);
    qsizetype to = answer.size() - 1;
    while (to > least && !fits(shown(leadIn, AtCharacter(answer, to)))) {
        --to;
    }
    to = std::max(AtCharacter(answer, to), least);
    while (leadIn < difference && !fits(shown(leadIn, to))) {
        leadIn += CharacterLength(answer, leadIn);
    }
    return marked(shown(leadIn, to), leadIn, leadIn > 0 ? 1 : 0);
}

}  // namespace drusk
