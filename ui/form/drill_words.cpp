/*
 * Turns the engine's text ids into catalogue words, using the engine's own string where the id is
 * blank; the comment after a miss is instead built from a translated sentence split around the
 * answer.
 */
#include "form/drill_words.h"

#include <QCoreApplication>

namespace drusk {

namespace {

constexpr char kContext[] = "DrillText";

QString FromEngine(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A value the engine left blank (or empty, before anything was written) is
// shown as it is.
QString Words(DrillText text, const std::string& written) {
    return text == DrillText::kBlank ? FromEngine(written) : DrillWords(text);
}

}  // namespace

QString DrillWords(DrillText text) {
    const std::string_view english = EnglishText(text);
    if (text == DrillText::kBlank) {
        return QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
    }
    // The std::string copy supplies the terminating null that translate() needs and a string_view
    // does not promise.
    return QCoreApplication::translate(kContext, std::string(english).c_str());
}

AnswerFrame CorrectAnswerFrame() {
    const QString sentence = QCoreApplication::translate(kContext, kCorrectAnswerIsSentence);
    const qsizetype side = sentence.indexOf(QLatin1String("%1"));
    // A translation without the marker becomes all intro, so the answer still follows it.
    if (side < 0) {
        return {sentence, QString()};
    }
    // Skips the marker's two characters: "A %1 B" gives "A " and " B".
    return {sentence.left(side), sentence.mid(side + 2)};
}

QString ResultWords(const DisplayValues& values) {
    return Words(values.resultId, values.result);
}

QString CommentsWords(const DisplayValues& values) {
    if (values.commentsId == DrillText::kCorrectAnswerIs) {
        const AnswerFrame frame = CorrectAnswerFrame();
        // Joined rather than substituted, so a "%1" within the answer stays literal.
        return frame.intro + FromEngine(values.correctAnswer) + frame.outro;
    }
    return Words(values.commentsId, values.comments);
}

}  // namespace drusk
