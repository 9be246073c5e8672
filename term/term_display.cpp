/*
 * Prints a drill's values as labelled lines of text and keeps the counts for a closing summary.
 * Refresh first settles the verdict that the last fetched answer is waiting for, then prints the
 * values that differ from those last shown. An end dialog or Stop raises over_ and builds the
 * summary from the counts of that moment; from then on Refresh lets just the comment through.
 */
#include "term/term_display.h"

#include "term/term_text.h"

namespace drusk {

void TermDisplay::Refresh(const DisplayValues& values) {
    const bool judged =
        values.resultId == DrillText::kCorrect || values.resultId == DrillText::kIncorrect;
    // GetAnswerText raises the flag, so a verdict counts once even when later refreshes carry the
    // same result id.
    if (awaitingVerdict_ && judged) {
        awaitingVerdict_ = false;
        right_ += values.resultId == DrillText::kCorrect ? 1 : 0;
    }
    if (over_) {
        PrintText(Tr("Comments: %1$s"),
                  DrillTextShown(values.commentsId, values.comments, values.correctAnswer),
                  comments_);
        return;
    }
    shownLevel_ = values.level;
    shownScore_ = values.score;
    // Read from top to bottom: what is asked, how it was judged, then the counters.
    PrintText(Tr("Question: %1$s"), values.question, question_);
    PrintText(Tr("Result: %1$s"),
              DrillTextShown(values.resultId, values.result, values.correctAnswer), result_);
    PrintText(Tr("Comments: %1$s"),
              DrillTextShown(values.commentsId, values.comments, values.correctAnswer), comments_);
    PrintNumber(Tr("Level: %1$s"), values.level, level_);
    PrintNumber(Tr("Score: %1$s"), values.score, score_);
}

void TermDisplay::ShowMasteredDialog() {
    ending_ = RunEnding::kMastered;
    over_ = true;
    // The number of answers, not of right ones, picks the form: "1 of 1 answer right", but "1 of 2
    // answers right".
    summary_ = Tally(TrN("Mastered: %1$s of %2$s answer right, score %3$s",
                         "Mastered: %1$s of %2$s answers right, score %3$s",
                         static_cast<unsigned long>(answers_)));
}

void TermDisplay::ShowFailedDialog() {
    ending_ = RunEnding::kFailed;
    over_ = true;
    summary_ = Tally(TrN("Failed at level %4$s: %1$s of %2$s answer right, score %3$s",
                         "Failed at level %4$s: %1$s of %2$s answers right, score %3$s",
                         static_cast<unsigned long>(answers_)));
}

void TermDisplay::Stop() {
    // ending_ is left alone, as it records an end that came through a dialog.
    over_ = true;
    summary_ = Tally(TrN("Stopped at level %4$s: %1$s of %2$s answer right, score %3$s",
                         "Stopped at level %4$s: %1$s of %2$s answers right, score %3$s",
                         static_cast<unsigned long>(answers_)));
}

// "14 of 17 answers right, score 82": the answers judged in this run, and
// the level last shown.
std::string TermDisplay::Tally(const char* sentence) const {
    return Fill(sentence, {std::to_string(right_), std::to_string(answers_),
                           std::to_string(shownScore_), std::to_string(shownLevel_)});
}

void TermDisplay::PrintText(const char* line, const std::string& text, std::string& shown) {
    if (text == shown) {
        return;
    }
    // Remembered even when blank, so that a result which returns after a clearing counts as
    // changed and is printed again.
    shown = text;
    if (text != kBlankText) {
        out_ << Fill(line, {text}) << '\n';
    }
}

void TermDisplay::PrintNumber(const char* line, int number, std::optional<int>& shown) {
    // An empty optional equals no number, so a first value of 0 is printed too.
    if (shown == number) {
        return;
    }
    shown = number;
    out_ << Fill(line, {std::to_string(number)}) << '\n';
}

}  // namespace drusk
