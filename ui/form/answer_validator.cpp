#include "form/answer_validator.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <string_view>

#include "engine/answer_match.h"

namespace drusk {

namespace {

// Bytes as the answer limit counts them: composed, as the answer is judged.
qsizetype Bytes(QStringView text) {
    const QByteArray utf8 = text.toUtf8();
    return static_cast<qsizetype>(AnswerBytes(std::string_view(utf8.constData(), utf8.size())));
}

}  // namespace

AnswerBytesValidator::AnswerBytesValidator(int maxBytes, QObject* parent)
    : QValidator(parent), m_maxBytes(maxBytes) {}

void AnswerBytesValidator::Install(QLineEdit& field, int maxBytes) {
    // Every code point takes at least one byte, and a surrogate pair (two
    // characters) at least one; typed decomposed, a letter takes no more
    // than two characters a byte of its composed form: a text that fits has
    // at most 2 x maxBytes characters. Two more leave the grapheme boundary
    // at that length decided by what follows it.
    field.setMaxLength(2 * maxBytes + 2);
    field.setValidator(new AnswerBytesValidator(maxBytes, &field));
}

QValidator::State AnswerBytesValidator::validate(QString& input, int& pos) const {
    if (Bytes(input) <= m_maxBytes) {
        m_accepted = input;
        return Acceptable;
    }
    // The piece runs from where the text stops matching the last accepted
    // one up to the cursor.
    const qsizetype end = std::clamp<qsizetype>(pos, 0, input.size());
    qsizetype start = 0;
    const qsizetype common = std::min(end, m_accepted.size());
    while (start < common && input.at(start) == m_accepted.at(start)) {
        ++start;
    }
    const QStringView text(input);
    qsizetype budget = m_maxBytes - Bytes(text.left(start)) - Bytes(text.mid(end));
    if (budget < 0) {
        return Invalid;
    }
    // Whole graphemes of the piece while they fit. A mark that would join
    // the grapheme before the piece is kept only with all that follows it
    // to the next boundary. The budget is at most a few hundred bytes, so
    // the walk stays short however long the paste.
    const QStringView head = text.left(end);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, head.data(), head.size());
    graphemes.setPosition(start);
    qsizetype kept = start;
    for (qsizetype next = graphemes.toNextBoundary(); next > kept;
         next = graphemes.toNextBoundary()) {
        budget -= Bytes(head.mid(kept, next - kept));
        if (budget < 0) {
            break;
        }
        kept = next;
    }
    input.remove(kept, end - kept);
    pos = static_cast<int>(kept);
    m_accepted = input;
    return Acceptable;
}

}  // namespace drusk
