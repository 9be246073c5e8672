#pragma once

#include <cstdint>
#include <string>

#include "engine/drill_display.h"
#include "engine/drill_random.h"
#include "engine/vocab_record.h"
#include "engine/vocab_stream.h"

namespace drusk {

// Which side the question on screen shows; set from the settings' direction
// each time a question is shown.
enum class QuestionMode : int {
    kNone = 0,        // no question shown yet
    kSide1Asked = 1,  // side 1 shown, side 2 expected
    kSide2Asked = 2,  // the reverse
};

// The outcome of the last check.
enum class CheckResult : int {
    kCorrect = 0,
    kIncorrect = 1,
    kRunEndedOnEmptyLevel = 999,  // a run ended because its next level was empty
};

// Everything a drill run holds, in fixed-capacity buffers. Read it through
// DrillEngine::State(); only the engine writes it. Invariants the engine keeps:
// 0 <= remaining <= kMaxQuestionsPerLevel, the queue is records[0, remaining)
// head first, and every char buffer is zero-terminated within its capacity.
struct DrillState {
    std::string filePath;  // copied at each Start, used again by Reset
    VocabStream stream;
    // The error number of a read of the file that failed and ended the run
    // (with the Read_Me comment); 0 otherwise. Cleared at each Start.
    int readError = 0;
    char lineSlots[kMaxQuestionsPerLevel][kLineCapacity] = {};
    char answerCopy[kAnswerCapacity] = {};  // the last typed answer, cut to fit
    std::int64_t asked = 0;    // questions shown this run; a repeat after a miss counts again
    std::int64_t correct = 0;  // correct answers this run
    int level = 0;             // level being asked, from 1
    int percent = 0;           // floor(100 * correct / asked) at the last check
    bool lastLevel = false;    // the vocabulary ended while this level was read
    int remaining = 0;         // questions still queued in this level
    QuestionMode mode = QuestionMode::kNone;
    CheckResult lastResult = CheckResult::kCorrect;
    bool awaitingFirstCheck = false;  // the first press of a run always checks
    bool canStart = true;
    bool canReset = true;
    bool canOpenOptions = true;
    VocabRecord records[kRecordSlots];  // the queue, then the holding slot
    VocabRecord shuffleSlots[kShuffleSlots];
    std::string resultText;                  // "Correct!" or "Incorrect!" from the last check
    DrillText resultId = DrillText::kBlank;  // which of the two
    std::string correctAnswerText;           // from the last incorrect check
    std::string correctAnswer;               // the expected answer it names
    DisplayValues display;                   // the five values the form shows
    bool answerEnabled = false;              // as last set on the form
    bool buttonEnabled = false;              // as last set on the form
    DrillRandom random;
};

}  // namespace drusk
