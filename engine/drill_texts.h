#pragma once

#include <string_view>

// The texts the drill shows, in one place: the engine writes them, and the
// window's templates and the terminal show the same words.
namespace drusk {

// The cleared state of the question, result and comments; the flow tests
// the result against it, so it is never shown as a text of its own.
inline constexpr std::string_view kBlankText = "   ";

inline constexpr char kOpenAFileText[] = "Open a file.";
inline constexpr char kFileErrorText[] = "FILE ERROR!!";
inline constexpr char kReadMeText[] =
    "FILE ERROR !  See the 'Read_Me' file for possible causes.  PRESS RESET !";
inline constexpr char kNoQuestionsText[] =
    "No questions found! Every line needs a plus sign (+) between its two sides.  PRESS RESET !";
inline constexpr char kCorrectText[] = "Correct!";
inline constexpr char kIncorrectText[] = "Incorrect!";
inline constexpr char kCorrectAnswerIsText[] = "The correct answer is: ";
inline constexpr char kPassedText[] = "You passed! Try the next level....";
// The two mastered comments differ in their apostrophe; both are shown as written.
inline constexpr char kMasteredAtCheckText[] =
    "Congratulations! You`ve mastered everything in the file!";
inline constexpr char kMasteredAtEmptyLevelText[] =
    "Congratulations! You've mastered everything in the file!";
inline constexpr char kFailedText[] = "You failed. Better luck next time!";
inline constexpr char kCheckButtonText[] = "OK";
inline constexpr char kNextButtonText[] = "Next";

// Which of the texts above the result or the comments hold, so that a front
// end shows them in the learner's language by what they are, never by
// reading the English back. kBlank is the cleared text, kOther anything else
// (nothing the engine writes today).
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
};

// The two end-of-run dialogs, line by line.
inline constexpr char kMasteredDialogTitle[] = "Congratulations!";
inline constexpr char kMasteredDialogLine[] = "You have mastered everything in the file!";
inline constexpr char kFailedDialogTitle[] = "You failed...";
inline constexpr char kFailedDialogLine[] = "...so try again!";

}  // namespace drusk
