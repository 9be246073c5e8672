#include "term_display.h"

#include "drill_texts.h"

namespace drusk {

void TermDisplay::Refresh(const DisplayValues& values) {
    const bool judged =
        values.resultText == DrillText::kCorrect || values.resultText == DrillText::kIncorrect;
    if (awaitingVerdict_ && judged) {
        awaitingVerdict_ = false;
        right_ += values.resultText == DrillText::kCorrect ? 1 : 0;
    }
    shownLevel_ = values.level;
    shownScore_ = values.score;
    // Read from top to bottom: what is asked, how it was judged, then the counters.
    PrintText("Question", values.question, question_);
    PrintText("Result", values.result, result_);
    PrintText("Comments", values.comments, comments_);
    PrintNumber("Level", values.level, level_);
    PrintNumber("Score", values.score, score_);
}

void TermDisplay::ShowMasteredDialog() {
    ending_ = RunEnding::kMastered;
    out_ << kMasteredDialogTitle << '\n'
         << kMasteredDialogLine << '\n'
         << "Mastered: " << Tally() << '\n';
}

void TermDisplay::ShowFailedDialog() {
    ending_ = RunEnding::kFailed;
    out_ << kFailedDialogTitle << '\n'
         << kFailedDialogLine << '\n'
         << "Failed at level " << shownLevel_ << ": " << Tally() << '\n';
}

std::string TermDisplay::StoppedSummary() const {
    return "Stopped at level " + std::to_string(shownLevel_) + ": " + Tally();
}

// "14 of 17 answers right, score 82": the answers judged in this run.
std::string TermDisplay::Tally() const {
    return std::to_string(right_) + " of " + std::to_string(answers_) +
           (answers_ == 1 ? " answer" : " answers") + " right, score " +
           std::to_string(shownScore_);
}

void TermDisplay::PrintText(const char* label, const std::string& text, std::string& shown) {
    if (text == shown) {
        return;
    }
    shown = text;
    if (text != kBlankText) {
        out_ << label << ": " << text << '\n';
    }
}

void TermDisplay::PrintNumber(const char* label, int number, std::optional<int>& shown) {
    if (shown == number) {
        return;
    }
    shown = number;
    out_ << label << ": " << number << '\n';
}

}  // namespace drusk
