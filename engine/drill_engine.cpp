#include "engine/drill_engine.h"

#include <algorithm>
#include <cstring>

#include "engine/answer_match.h"
#include "engine/drill_texts.h"
#include "engine/pair_line.h"

namespace drusk {

namespace {

const char* const kShuffleFree = "empty";

void CopyRecord(VocabRecord& to, const VocabRecord& from) {
    std::memcpy(&to, &from, sizeof(VocabRecord));
}

// The comments field with one of the drill's texts, and which one it is.
void SetComments(DisplayValues& shown, DrillText id, std::string_view text) {
    shown.comments = text;
    shown.commentsId = id;
    shown.correctAnswer.clear();
}

}  // namespace

DrillEngine::DrillEngine(DrillDisplay& display, FileReading reading, const ListConverter* lists)
    : display_(display), reading_(reading), lists_(lists) {}

void DrillEngine::Start(const std::string& path) {
    if (!CanStart()) {
        return;
    }
    state_.awaitingFirstCheck = true;
    state_.filePath = path;
    if (state_.filePath.empty()) {
        SetComments(state_.display, DrillText::kOpenAFile, kOpenAFileText);
        display_.Refresh(state_.display);
        return;
    }
    runSettings_ = settings_;
    state_.readError = 0;
    state_.stream.Open(state_.filePath, reading_, lists_);
    ResetCounters();
    BeginLevel();
    SetComments(state_.display, DrillText::kBlank, kBlankText);
    const bool readable = ReadLevel();
    state_.canReset = true;
    state_.canStart = false;
    state_.canOpenOptions = false;
    if (!readable || state_.remaining == 0) {
        // Nothing of this file can be asked: never show or judge records left
        // over from an earlier run.
        if (readable) {
            SetComments(state_.display, DrillText::kNoQuestions, kNoQuestionsText);
        }
        AskNothing();
        return;
    }
    ShowQuestion();
    SetAnswerEnabled(true);
    SetButtonEnabled(true);
    display_.FocusAnswer();
    display_.Refresh(state_.display);
}

void DrillEngine::AskNothing() {
    state_.display.question = std::string(kBlankText);
    SetAnswerEnabled(false);
    SetButtonEnabled(false);
    display_.Refresh(state_.display);
}

void DrillEngine::PressButton() {
    if (!state_.buttonEnabled) {
        return;
    }
    if (state_.display.result != kBlankText && !state_.awaitingFirstCheck) {
        Next();
    } else {
        Check();
    }
}

void DrillEngine::Reset() {
    ClearTexts();
    state_.canStart = true;
    state_.canOpenOptions = true;
    SetAnswerEnabled(false);
    SetButtonEnabled(false);
    // The run is over: the idle engine holds what the next Start will use.
    runSettings_ = settings_;
    ResetCounters();
    BeginLevel();
    // Closing and opening again settles the flags (and creates a missing file
    // empty) without reading: the file may be huge or never end. So the
    // converter is not asked, which reads the file's start to tell its format.
    state_.stream.Close();
    state_.stream.Open(state_.filePath);
    state_.stream.Close();
}

DrillSettings DrillEngine::GetSettings() const {
    return settings_;
}

void DrillEngine::ApplySettings(const DrillSettings& settings) {
    settings_ = settings;
    settings_.questionsPerLevel = std::clamp(
        settings.questionsPerLevel, kQuestionsPerLevelRange.min, kQuestionsPerLevelRange.max);
    settings_.direction = std::clamp(settings.direction, int{kSide1Asked}, int{kSide2Asked});
}

bool DrillEngine::CanStart() const {
    return state_.canStart;
}

bool DrillEngine::CanReset() const {
    return state_.canReset;
}

bool DrillEngine::CanOpenOptions() const {
    return state_.canOpenOptions;
}

std::string_view DrillEngine::ExpectedAnswer() const {
    if (!state_.answerEnabled || state_.remaining <= 0) {
        return {};
    }
    return WholeSide(state_.records[0], state_.mode == QuestionMode::kSide2Asked);
}

// Fills the queue with the level's lines. Returns false when level 1 could not
// be read at all, or a read of the file failed in any level: the Read_Me
// message is in the comments then. A failed read is not the file's end: the
// run must not go on to "mastered" with what came before it.
bool DrillEngine::ReadLevel() {
    bool readable = true;
    if (state_.stream.HasFailed()) {
        SetComments(state_.display, DrillText::kFileError, kFileErrorText);
        display_.Refresh(state_.display);
    }
    for (int i = 0; i < state_.remaining; ++i) {
        state_.stream.ReadLine(state_.lineSlots[i]);
        if (i == 0 && state_.level == 1 && state_.lineSlots[0][0] == '\0' &&
            state_.stream.ConvertedToNoPairs()) {
            // As a list whose first line holds no '+': no question, no fault.
            state_.remaining = 0;
            state_.lastLevel = true;
            break;
        }
        if (i == 0 && state_.level == 1 && state_.lineSlots[0][0] == '\0') {
            SetComments(state_.display, DrillText::kReadMe, kReadMeText);
            display_.Refresh(state_.display);
            readable = false;
            break;
        }
        CopyText(state_.records[i].line, kLineCapacity, state_.lineSlots[i]);
        if (!SplitLine(i)) {
            state_.remaining = i;
            state_.lastLevel = true;
            break;
        }
    }
    if (state_.stream.ReadError() != 0) {
        state_.readError = state_.stream.ReadError();
        state_.remaining = 0;
        SetComments(state_.display, DrillText::kReadMe, kReadMeText);
        display_.Refresh(state_.display);
        return false;
    }
    if (runSettings_.randomOrder) {
        Shuffle();
    }
    return readable;
}

bool DrillEngine::SplitLine(int i) {
    VocabRecord& record = state_.records[i];
    PairSides sides;
    if (!SplitPair(record.line, sides)) {
        return false;
    }
    // A side longer than its field keeps what fits; questions and answers use
    // the whole side from the line.
    CopyText(record.side1, kSideCapacity, sides.side1);
    CopyText(record.side2, kSideCapacity, sides.side2);
    return true;
}

std::string_view DrillEngine::WholeSide(const VocabRecord& record, bool firstSide) const {
    PairSides sides;
    if (!SplitPair(record.line, sides)) {
        return firstSide ? record.side1 : record.side2;
    }
    return firstSide ? sides.side1 : sides.side2;
}

void DrillEngine::ShowQuestion() {
    state_.mode = runSettings_.direction == kSide1Asked ? QuestionMode::kSide1Asked
                                                        : QuestionMode::kSide2Asked;
    state_.display.question =
        std::string(WholeSide(state_.records[0], state_.mode == QuestionMode::kSide1Asked));
    ++state_.asked;
    display_.Refresh(state_.display);
}

// Moves the head into the holding slot and the rest of the queue up by one,
// all of it in one move rather than record by record. Needs a question queued.
void DrillEngine::LiftHead() {
    CopyRecord(state_.records[kHoldingSlot], state_.records[0]);
    std::memmove(&state_.records[0], &state_.records[1],
                 sizeof(VocabRecord) * static_cast<std::size_t>(state_.remaining - 1));
}

void DrillEngine::DropHead() {
    if (state_.remaining <= 0) {
        return;
    }
    LiftHead();
    --state_.remaining;
}

void DrillEngine::RotateHead() {
    if (state_.remaining <= 0) {
        return;
    }
    LiftHead();
    CopyRecord(state_.records[state_.remaining - 1], state_.records[kHoldingSlot]);
}

// Each question draws one slot; when that slot is taken it goes to the lowest
// free one, so the placement is deliberately not uniform.
void DrillEngine::Shuffle() {
    const int count = state_.remaining;
    for (int j = 0; j < count; ++j) {
        CopyText(state_.shuffleSlots[j].line, kLineCapacity, kShuffleFree);
    }
    auto isFree = [this](int j) {
        return std::strcmp(state_.shuffleSlots[j].line, kShuffleFree) == 0;
    };
    for (int i = 0; i < count; ++i) {
        int slot = state_.random.Next() % count;
        if (!isFree(slot)) {
            slot = 0;
            while (!isFree(slot)) {
                ++slot;
            }
        }
        CopyRecord(state_.shuffleSlots[slot], state_.records[i]);
    }
    for (int j = 0; j < count; ++j) {
        CopyRecord(state_.records[j], state_.shuffleSlots[j]);
    }
}

// Judged against the whole side, also one decoded past the copy's size.
CheckResult DrillEngine::CompareAnswer(const std::string& typed) const {
    const std::string_view expected =
        WholeSide(state_.records[0], state_.mode == QuestionMode::kSide2Asked);
    return AnswerMatches(typed, expected) ? CheckResult::kCorrect : CheckResult::kIncorrect;
}

void DrillEngine::ScoreAnswer(CheckResult result) {
    if (result == CheckResult::kCorrect) {
        ++state_.correct;
        state_.resultText = kCorrectText;
        state_.resultId = DrillText::kCorrect;
    } else {
        state_.resultText = kIncorrectText;
        state_.resultId = DrillText::kIncorrect;
        state_.correctAnswer =
            WholeSide(state_.records[0], state_.mode == QuestionMode::kSide2Asked);
        state_.correctAnswerText = kCorrectAnswerIsText + state_.correctAnswer;
    }
    RecomputePercent();
}

// Integer arithmetic keeps the score exact however long the run is.
int DrillEngine::RecomputePercent() {
    state_.percent = state_.asked > 0 ? static_cast<int>(100 * state_.correct / state_.asked) : 0;
    return state_.percent;
}

bool DrillEngine::PassesMark() const {
    return 100 * state_.correct >= static_cast<std::int64_t>(runSettings_.passMark) * state_.asked;
}

void DrillEngine::ResetCounters() {
    state_.percent = 0;
    state_.level = 1;
    state_.correct = 0;
    state_.asked = 0;
    state_.display.level = 1;
    state_.display.score = 0;
    display_.Refresh(state_.display);
}

void DrillEngine::BeginLevel() {
    state_.remaining = runSettings_.questionsPerLevel;
    state_.lastLevel = false;
    display_.Refresh(state_.display);
}

void DrillEngine::ClearTexts() {
    state_.display.question = std::string(kBlankText);
    display_.SetAnswerText("");
    state_.display.result = std::string(kBlankText);
    state_.display.resultId = DrillText::kBlank;
    SetComments(state_.display, DrillText::kBlank, kBlankText);
    display_.Refresh(state_.display);
}

void DrillEngine::Check() {
    state_.awaitingFirstCheck = false;
    const std::string typed = display_.GetAnswerText();
    SetAnswerEnabled(false);
    CopyText(state_.answerCopy, kAnswerCapacity, typed);
    const CheckResult result = CompareAnswer(typed);
    ScoreAnswer(result);
    state_.lastResult = result;
    state_.display.result = state_.resultText;
    state_.display.resultId = state_.resultId;
    if (result == CheckResult::kIncorrect) {
        SetComments(state_.display, DrillText::kCorrectAnswerIs, state_.correctAnswerText);
        state_.display.correctAnswer = state_.correctAnswer;
    }
    state_.display.score = state_.percent;
    state_.display.level = state_.level;
    display_.Refresh(state_.display);
    if (result == CheckResult::kCorrect && state_.remaining == 1) {
        // The level's last queued question is answered: the level is over.
        // A run that ends here resets itself but keeps its closing comment shown.
        const bool passed = PassesMark();
        if (passed && !state_.lastLevel) {
            SetComments(state_.display, DrillText::kPassed, kPassedText);
        } else if (passed) {
            display_.ShowMasteredDialog();
            Reset();
            SetComments(state_.display, DrillText::kMasteredAtCheck, kMasteredAtCheckText);
        } else {
            display_.ShowFailedDialog();
            Reset();
            SetComments(state_.display, DrillText::kFailed, kFailedText);
        }
    }
    display_.SetButtonText(DrillText::kNextButton);
    display_.FocusButton();
    display_.Refresh(state_.display);
}

void DrillEngine::Next() {
    SetAnswerEnabled(true);
    display_.FocusAnswer();
    display_.SetButtonText(DrillText::kCheckButton);
    if (state_.lastResult == CheckResult::kCorrect) {
        DropHead();
    } else if (state_.lastResult == CheckResult::kIncorrect) {
        RotateHead();
    }
    AfterAdvance();
}

void DrillEngine::AfterAdvance() {
    ClearTexts();
    if (state_.remaining > 0) {
        ShowQuestion();
        return;
    }
    ++state_.level;
    state_.display.level = state_.level;
    BeginLevel();
    if (!ReadLevel()) {
        AskNothing();  // the Read_Me comment stays until Reset
        return;
    }
    if (state_.remaining == 0) {
        // The file ended with the previous level: everything is mastered.
        display_.ShowMasteredDialog();
        state_.lastResult = CheckResult::kRunEndedOnEmptyLevel;
        SetButtonEnabled(false);
        Reset();
        SetComments(state_.display, DrillText::kMasteredAtEmptyLevel, kMasteredAtEmptyLevelText);
        display_.Refresh(state_.display);
        return;
    }
    ShowQuestion();
    display_.Refresh(state_.display);
}

void DrillEngine::SetAnswerEnabled(bool enable) {
    state_.answerEnabled = enable;
    display_.EnableAnswer(enable);
}

void DrillEngine::SetButtonEnabled(bool enable) {
    state_.buttonEnabled = enable;
    display_.EnableButton(enable);
}

}  // namespace drusk
