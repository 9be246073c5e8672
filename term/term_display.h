#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "engine/drill_display.h"

namespace drusk {

// How a run ended by itself, as far as the display saw it.
enum class RunEnding { kNone, kMastered, kFailed };

// The drill form as plain lines of text: every display value is printed on a
// line of its own, with its field's label, when it changes. The cleared text
// "   " is not printed. The answer field is a text the caller fills before it
// presses the button. Once the run is over (an end dialog, or Stop), only
// the closing comment is printed: the end dialog says what that comment
// says, and the counters the reset clears are no part of the run; the run's
// summary is Summary(), for the caller's last line. Every text is shown in
// the learner's language (term_text.h).
class TermDisplay : public DrillDisplay {
public:
    explicit TermDisplay(std::ostream& out) : out_(out) {}

    void Refresh(const DisplayValues& values) override;
    std::string GetAnswerText() override {
        ++answers_;
        awaitingVerdict_ = true;
        return answer_;
    }
    void SetAnswerText(const std::string& text) override { answer_ = text; }
    void EnableAnswer(bool enable) override { answerEnabled_ = enable; }
    void FocusAnswer() override {}
    void SetButtonText(DrillText) override {}
    void EnableButton(bool enable) override { buttonEnabled_ = enable; }
    void FocusButton() override {}
    void ShowMasteredDialog() override;
    void ShowFailedDialog() override;

    bool AnswerEnabled() const { return answerEnabled_; }
    bool ButtonEnabled() const { return buttonEnabled_; }
    RunEnding Ending() const { return ending_; }
    // Ends a run its learner stopped, before the engine's reset.
    void Stop();
    // Once the run is over: its summary line, "Mastered: 4 of 5 answers
    // right, score 80", "Failed at level 2: ..." or "Stopped at level 2: ...".
    const std::string& Summary() const { return summary_; }

private:
    // Print `line` with the value for its %1$s when the value changed.
    void PrintText(const char* line, const std::string& text, std::string& shown);
    void PrintNumber(const char* line, int number, std::optional<int>& shown);
    // `sentence` with the answers right (%1$s), judged (%2$s), the score
    // (%3$s) and the level (%4$s).
    std::string Tally(const char* sentence) const;

    std::ostream& out_;
    std::string question_, result_, comments_;  // as last printed, or cleared
    std::optional<int> level_, score_;          // nothing printed yet
    std::string answer_;
    int answers_ = 0;  // answers judged this run
    int right_ = 0;    // of them, judged correct
    bool awaitingVerdict_ = false;
    int shownLevel_ = 0;
    int shownScore_ = 0;
    bool answerEnabled_ = false;
    bool buttonEnabled_ = false;
    RunEnding ending_ = RunEnding::kNone;
    bool over_ = false;
    std::string summary_;
};

}  // namespace drusk
