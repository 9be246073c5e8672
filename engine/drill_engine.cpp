#include "drill_engine.h"

#include <algorithm>
#include <cstring>

#include "answer_match.h"

namespace drusk {

namespace {

const char* const kBlank = "   ";
const char* const kOpenAFile = "Open a file.";
const char* const kFileError = "FILE ERROR!!";
const char* const kReadMe =
    "FILE ERROR !  See the 'Read_Me' file for possible causes.  PRESS RESET !";
const char* const kNoQuestions =
    "No questions found! Every line needs a plus sign (+) between its two sides.  PRESS RESET !";
const char* const kCorrect = "Correct!";
const char* const kIncorrect = "Incorrect!";
const char* const kCorrectAnswerIs = "The correct answer is: ";
const char* const kPassed = "You passed! Try the next level....";
// The two mastered comments differ in their apostrophe; both are shown as written.
const char* const kMasteredAtCheck = "Congratulations! You`ve mastered everything in the file!";
const char* const kMasteredAtEmptyLevel =
    "Congratulations! You've mastered everything in the file!";
const char* const kFailed = "You failed. Better luck next time!";
const char* const kShuffleFree = "empty";
constexpr int kRunEndedOnEmptyLevel = 999;

void CopyRecord(VocabRecord& to, const VocabRecord& from) {
    std::memcpy(&to, &from, sizeof(VocabRecord));
}

}  // namespace

DrillEngine::DrillEngine(DrillDisplay& display) : display_(display) {}

void DrillEngine::Start(const std::string& path) {
    if (!CanStart()) {
        return;
    }
    state_.awaitingFirstCheck = true;
    state_.filePath = path;
    if (state_.filePath.empty()) {
        state_.display.comments = kOpenAFile;
        display_.Refresh(state_.display);
        return;
    }
    runSettings_ = settings_;
    state_.stream.Open(state_.filePath);
    ResetCounters();
    BeginLevel();
    state_.display.comments = kBlank;
    const bool readable = ReadLevel();
    state_.canReset = true;
    state_.canStart = false;
    state_.canOpenOptions = false;
    if (!readable || state_.remaining == 0) {
        // Nothing of this file can be asked: never show or judge records left
        // over from an earlier run.
        if (readable) {
            state_.display.comments = kNoQuestions;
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
    state_.display.question = kBlank;
    SetAnswerEnabled(false);
    SetButtonEnabled(false);
    display_.Refresh(state_.display);
}

void DrillEngine::PressButton() {
    if (!state_.buttonEnabled) {
        return;
    }
    if (state_.display.result != kBlank && !state_.awaitingFirstCheck) {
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
    // empty) without reading: the file may be huge or never end.
    state_.stream.Close();
    state_.stream.Open(state_.filePath);
    state_.stream.Close();
}

DrillSettings DrillEngine::GetSettings() const {
    return settings_;
}

void DrillEngine::ApplySettings(const DrillSettings& settings) {
    settings_ = settings;
    settings_.questionsPerLevel = std::clamp(settings.questionsPerLevel, 1, kMaxQuestionsPerLevel);
    settings_.direction = std::clamp(settings.direction, 0, 1);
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

// Fills the queue with the level's lines. Returns false when level 1 could not
// be read at all (the Read_Me message is in the comments then).
bool DrillEngine::ReadLevel() {
    bool readable = true;
    if (state_.stream.HasFailed()) {
        state_.display.comments = kFileError;
        display_.Refresh(state_.display);
    }
    for (int i = 0; i < state_.remaining; ++i) {
        state_.stream.ReadLine(state_.lineSlots[i]);
        if (i == 0 && state_.level == 1 && state_.lineSlots[0][0] == '\0') {
            state_.display.comments = kReadMe;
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
    if (runSettings_.randomOrder) {
        Shuffle();
    }
    return readable;
}

bool DrillEngine::SplitLine(int i) {
    VocabRecord& record = state_.records[i];
    const char* plus = std::strchr(record.line, '+');
    if (plus == nullptr) {
        return false;
    }
    // A side longer than its field keeps what fits; questions and answers use
    // the whole side from the line.
    CopyText(record.side1, kSideCapacity, std::string_view(record.line, plus - record.line));
    CopyText(record.side2, kSideCapacity, std::string_view(plus + 1));
    return true;
}

std::string_view DrillEngine::WholeSide(const VocabRecord& record, int side) const {
    const std::string_view line(record.line);
    const std::size_t plus = line.find('+');
    if (plus == std::string_view::npos) {
        return side == 1 ? record.side1 : record.side2;
    }
    return side == 1 ? line.substr(0, plus) : line.substr(plus + 1);
}

void DrillEngine::ShowQuestion() {
    state_.mode = runSettings_.direction == 0 ? 1 : 2;
    state_.display.question = std::string(WholeSide(state_.records[0], state_.mode));
    ++state_.asked;
    display_.Refresh(state_.display);
}

// Moves the head into the holding slot and the rest of the queue up by one.
// Needs a question queued.
void DrillEngine::LiftHead() {
    CopyRecord(state_.records[kHoldingSlot], state_.records[0]);
    for (int i = 0; i < state_.remaining - 1; ++i) {
        CopyRecord(state_.records[i], state_.records[i + 1]);
    }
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

int DrillEngine::CompareAnswer(const std::string& typed) {
    CopyText(state_.answerCopy, kAnswerCapacity, typed);
    const std::string_view expected = WholeSide(state_.records[0], state_.mode == 1 ? 2 : 1);
    // Judged against the whole side, also one decoded past the copy's size.
    if (AnswerMatches(typed, expected)) {
        ++state_.correct;
        state_.resultText = kCorrect;
        RecomputePercent();
        return 0;
    }
    state_.resultText = kIncorrect;
    state_.correctAnswerText = kCorrectAnswerIs;
    state_.correctAnswerText += expected;
    RecomputePercent();
    return 1;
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
    state_.display.question = kBlank;
    display_.SetAnswerText("");
    state_.display.result = kBlank;
    state_.display.comments = kBlank;
    display_.Refresh(state_.display);
}

void DrillEngine::Check() {
    state_.awaitingFirstCheck = false;
    const std::string typed = display_.GetAnswerText();
    SetAnswerEnabled(false);
    const int result = CompareAnswer(typed);
    state_.lastResult = result;
    state_.display.result = state_.resultText;
    if (result == 1) {
        state_.display.comments = state_.correctAnswerText;
    }
    state_.display.score = state_.percent;
    state_.display.level = state_.level;
    display_.Refresh(state_.display);
    if (result == 0 && state_.remaining == 1) {
        // The level's last queued question is answered: the level is over.
        // A run that ends here resets itself but keeps its closing comment shown.
        const bool passed = PassesMark();
        if (passed && !state_.lastLevel) {
            state_.display.comments = kPassed;
        } else if (passed) {
            display_.ShowMasteredDialog();
            Reset();
            state_.display.comments = kMasteredAtCheck;
        } else {
            display_.ShowFailedDialog();
            Reset();
            state_.display.comments = kFailed;
        }
    }
    display_.SetButtonText("Next");
    display_.FocusButton();
    display_.Refresh(state_.display);
}

void DrillEngine::Next() {
    SetAnswerEnabled(true);
    display_.FocusAnswer();
    display_.SetButtonText("OK");
    if (state_.lastResult == 0) {
        DropHead();
    } else if (state_.lastResult == 1) {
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
    ReadLevel();
    if (state_.remaining == 0) {
        // The file ended with the previous level: everything is mastered.
        display_.ShowMasteredDialog();
        state_.lastResult = kRunEndedOnEmptyLevel;
        SetButtonEnabled(false);
        Reset();
        state_.display.comments = kMasteredAtEmptyLevel;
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
