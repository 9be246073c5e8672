#pragma once

#include <string>

#include "engine/drill_texts.h"

namespace drusk {

// The five values the drill form shows. The engine writes them; the form
// shows them when the engine calls DrillDisplay::Refresh(). The texts are
// the engine's English; `resultId` and `commentsId` say which of the drill's
// texts they are, and after a miss `correctAnswer` holds the answer the
// comments name, so that a front end can word them in its own language.
struct DisplayValues {
    std::string question, result, comments;
    int level = 0;
    int score = 0;
    DrillText resultId = DrillText::kBlank;
    DrillText commentsId = DrillText::kBlank;
    std::string correctAnswer{};
};

// What the engine needs from the drill form. Texts are UTF-8 both ways: the
// engine decodes each file's encoding as it reads. The engine calls these from inside its own
// operations only; an implementation must not call back into the engine.
class DrillDisplay {
public:
    virtual ~DrillDisplay() = default;
    // Shows the five display values (texts as they are, integers in decimal).
    virtual void Refresh(const DisplayValues& values) = 0;
    virtual std::string GetAnswerText() = 0;
    virtual void SetAnswerText(const std::string& text) = 0;
    virtual void EnableAnswer(bool enable) = 0;
    virtual void FocusAnswer() = 0;
    // Relabels the OK/Next button: kCheckButton or kNextButton, whose
    // EnglishText() is the label.
    virtual void SetButtonText(DrillText label) = 0;
    virtual void EnableButton(bool enable) = 0;
    virtual void FocusButton() = 0;
    // Both dialogs are modal: they return once the user has closed them.
    virtual void ShowMasteredDialog() = 0;
    virtual void ShowFailedDialog() = 0;
};

}  // namespace drusk
