#pragma once

#include <string_view>

#include "engine/translatable.h"

// The texts the drill shows, in one place: the engine writes them, and the
// window's templates and the terminal show the same words.
namespace drusk {

// The cleared state of the question, result and comments; the flow tests
// the result against it, so it is never shown as a text of its own.
inline constexpr std::string_view kBlankText = "   ";

inline constexpr char kOpenAFileText[] = DRUSK_TEXT("DrillText", "Open a file.");
inline constexpr char kFileErrorText[] = DRUSK_TEXT("DrillText", "FILE ERROR!!");
inline constexpr char kReadMeText[] = DRUSK_TEXT(
    "DrillText", "FILE ERROR !  See the 'Read_Me' file for possible causes.  PRESS RESET !");
inline constexpr char kNoQuestionsText[] = DRUSK_TEXT(
    "DrillText",
    "No questions found! Every line needs a plus sign (+) between its two sides.  PRESS RESET !");
inline constexpr char kCorrectText[] = DRUSK_TEXT("DrillText", "Correct!");
inline constexpr char kIncorrectText[] = DRUSK_TEXT("DrillText", "Incorrect!");
inline constexpr char kCorrectAnswerIsText[] = DRUSK_TEXT("DrillText", "The correct answer is: ");
// The comment after a miss as one sentence: kCorrectAnswerIsText followed by
// the expected side, which "%1" stands for. The engine writes the two parts;
// a front end that shows the comment in another language words it from this.
inline constexpr char kCorrectAnswerIsSentence[] =
    DRUSK_TEXT("DrillText", "The correct answer is: %1");
inline constexpr char kPassedText[] = DRUSK_TEXT("DrillText", "You passed! Try the next level....");
// The two mastered comments differ in their apostrophe; both are shown as written.
inline constexpr char kMasteredAtCheckText[] =
    DRUSK_TEXT("DrillText", "Congratulations! You`ve mastered everything in the file!");
inline constexpr char kMasteredAtEmptyLevelText[] =
    DRUSK_TEXT("DrillText", "Congratulations! You've mastered everything in the file!");
inline constexpr char kFailedText[] = DRUSK_TEXT("DrillText", "You failed. Better luck next time!");
inline constexpr char kCheckButtonText[] = DRUSK_TEXT("DrillText", "OK");
inline constexpr char kNextButtonText[] = DRUSK_TEXT("DrillText", "Next");

// Which of the texts above the result, the comments or the button's label
// hold, so that a front end shows them in the learner's language by what
// they are, never by reading the English back. kBlank is the cleared text,
// kOther anything else (nothing the engine writes today).
enum class DrillText {
    kBlank,
    kOther,
    kOpenAFile,
    kFileError,
    kReadMe,
    kNoQuestions,
    kCorrect,
    kIncorrect,
    kCorrectAnswerIs,  // kCorrectAnswerIsText followed by the expected answer
    kPassed,
    kMasteredAtCheck,
    kMasteredAtEmptyLevel,
    kFailed,
    kCheckButton,
    kNextButton,
};

// The English words of `text`: what the engine writes for it (for
// kCorrectAnswerIs the part before the answer); empty for kOther.
constexpr std::string_view EnglishText(DrillText text) {
    switch (text) {
        case DrillText::kBlank:
            return kBlankText;
        case DrillText::kOther:
            return {};
        case DrillText::kOpenAFile:
            return kOpenAFileText;
        case DrillText::kFileError:
            return kFileErrorText;
        case DrillText::kReadMe:
            return kReadMeText;
        case DrillText::kNoQuestions:
            return kNoQuestionsText;
        case DrillText::kCorrect:
            return kCorrectText;
        case DrillText::kIncorrect:
            return kIncorrectText;
        case DrillText::kCorrectAnswerIs:
            return kCorrectAnswerIsText;
        case DrillText::kPassed:
            return kPassedText;
        case DrillText::kMasteredAtCheck:
            return kMasteredAtCheckText;
        case DrillText::kMasteredAtEmptyLevel:
            return kMasteredAtEmptyLevelText;
        case DrillText::kFailed:
            return kFailedText;
        case DrillText::kCheckButton:
            return kCheckButtonText;
        case DrillText::kNextButton:
            return kNextButtonText;
    }
    return {};
}

// The two end-of-run dialogs, line by line; the engine never writes them.
inline constexpr char kMasteredDialogTitle[] = DRUSK_TEXT("DrillText", "Congratulations!");
inline constexpr char kMasteredDialogLine[] =
    DRUSK_TEXT("DrillText", "You have mastered everything in the file!");
inline constexpr char kFailedDialogTitle[] = DRUSK_TEXT("DrillText", "You failed...");
inline constexpr char kFailedDialogLine[] = DRUSK_TEXT("DrillText", "...so try again!");

}  // namespace drusk
