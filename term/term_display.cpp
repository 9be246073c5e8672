#include "term_display.h"

#include "drill_texts.h"

namespace drusk {

void TermDisplay::Refresh(const DisplayValues& values) {
    // Read from top to bottom: what is asked, how it was judged, then the counters.
    PrintText("Question", values.question, question_);
    PrintText("Result", values.result, result_);
    PrintText("Comments", values.comments, comments_);
    PrintNumber("Level", values.level, level_);
    PrintNumber("Score", values.score, score_);
}

void TermDisplay::ShowMasteredDialog() {
    ending_ = RunEnding::kMastered;
    out_ << kMasteredDialogTitle << '\n' << kMasteredDialogLine << '\n';
}

void TermDisplay::ShowFailedDialog() {
    ending_ = RunEnding::kFailed;
    out_ << kFailedDialogTitle << '\n' << kFailedDialogLine << '\n';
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
