#pragma once

#include <QValidator>

class QLineEdit;

namespace drusk {

// Keeps a field within `maxBytes` bytes of UTF-8 (what the engine compares),
// bytes, not characters: a Japanese character takes several. Text is
// measured in its composed form, as it is judged (AnswerBytes), so letters
// typed decomposed take what they take composed. When an edit
// makes the text too long, the piece just typed or pasted is cut once, at the
// last grapheme boundary that fits, so the text around it is kept and no
// combining sequence or emoji is split. One validator serves one field: it
// tells the piece from the text it accepted last.
class AnswerBytesValidator : public QValidator {
public:
    AnswerBytesValidator(int maxBytes, QObject* parent);

    // Gives `field` this validator and a length limit that no text of
    // `maxBytes` bytes reaches, so that a huge paste is shortened by the
    // field before it is laid out, and still cut here at a grapheme boundary.
    static void Install(QLineEdit& field, int maxBytes);

    // Acceptable, with `input` cut and `pos` (the end of the piece) moved to
    // the cut when needed; Invalid when the text around the piece alone is
    // too long.
    State validate(QString& input, int& pos) const override;

private:
    int m_maxBytes;
    // The field's text as this validator last let it through; where a new
    // text first differs from it, the piece just typed or pasted begins.
    mutable QString m_accepted;
};

}  // namespace drusk
