// libFuzzer target: one DrillEngine driven through a vocabulary file made of
// the fuzzer's input, the way the drill form and a learner would drive it.
//
// Input layout:
//   byte 0   pass mark (0..100, taken modulo 101)
//   byte 1   questions per level (1..30)
//   byte 2   bit 0 direction, bit 1 random order, bit 2 the file is
//            rewritten with the input's second half during a run,
//            bit 3 the first Start gets a path that cannot be opened,
//            bits 4..7 how often the learner types the right answer
//            (0 never .. 15 nearly always)
//   byte 3   seed of the learner's choices; its top two bits also pick the
//            legacy code page a piece that is not UTF-8 is decoded from
//            (1252, 1251, 932, 950)
//   rest     the bytes of the vocabulary file
//
// The learner only does what the window allows: Start and Options while
// idle, typing while the answer field is enabled, pressing OK/Next while the
// button is enabled, Reset at any time. Every display call is checked
// against what the form could show, which is only ever valid UTF-8, whatever
// the file's bytes; a broken rule aborts with a message.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/drill_engine.h"
#include "engine/drill_texts.h"
#include "engine/utf8.h"
#include "fuzz/fuzz_support.h"

namespace drusk {

namespace fuzz {
const char* const kFuzzerName = "drill_fuzzer";
}  // namespace fuzz

namespace {

using fuzz::Fail;
using fuzz::FilePath;
using fuzz::Require;
using fuzz::WriteFile;

// The longest text a line piece can hold once decoded (the record's line
// field less its terminating zero), and the prefix of the comment after a miss.
constexpr std::size_t kMaxPiece = kLineCapacity - 1;
constexpr std::string_view kCorrectAnswerIs = "The correct answer is: ";
constexpr std::string_view kBlank = kBlankText;
constexpr std::string_view kReadMe =
    "FILE ERROR !  See the 'Read_Me' file for possible causes.  PRESS RESET !";

// The form as the engine sees it, holding what the widgets would hold.
class CheckingDisplay final : public DrillDisplay {
public:
    void Refresh(const DisplayValues& v) override {
        Require(v.score >= 0 && v.score <= 100, "score outside 0..100", std::to_string(v.score));
        Require(v.level >= 0, "negative level", std::to_string(v.level));
        Require(v.question.size() <= kMaxPiece, "question longer than a line piece",
                std::to_string(v.question.size()));
        Require(v.result.empty() || v.result == kBlank || v.result == "Correct!" ||
                    v.result == "Incorrect!",
                "unexpected result text", v.result);
        Require(v.comments.size() <= kCorrectAnswerIs.size() + kMaxPiece,
                "comment longer than any the engine writes", std::to_string(v.comments.size()));
        Require(v.question.find('\0') == std::string::npos, "zero byte in the question");
        Require(IsValidUtf8(v.question), "question is not valid UTF-8", v.question);
        Require(IsValidUtf8(v.comments), "comments are not valid UTF-8", v.comments);
        Require(v.comments.find('\0') == std::string::npos, "zero byte in the comments");
        // A front end words the texts in its language by what they are.
        Require(v.result.empty() || v.result == EnglishText(v.resultId),
                "the result is not the text it is said to be", v.result);
        Require(v.comments.empty() ||
                    v.comments == std::string(EnglishText(v.commentsId)) + v.correctAnswer,
                "the comments are not the text they are said to be", v.comments);
        values = v;
        ++refreshes;
    }
    std::string GetAnswerText() override { return answer; }
    void SetAnswerText(const std::string& text) override { answer = text; }
    void EnableAnswer(bool enable) override { answerEnabled = enable; }
    void FocusAnswer() override {}
    void SetButtonText(DrillText label) override {
        const std::string text(EnglishText(label));
        Require(text == "OK" || text == "Next", "unexpected button label", text);
        button = text;
    }
    void EnableButton(bool enable) override { buttonEnabled = enable; }
    void FocusButton() override {}
    void ShowMasteredDialog() override { ++dialogs; }
    void ShowFailedDialog() override { ++dialogs; }

    DisplayValues values;
    std::string answer;
    std::string button = "OK";
    bool answerEnabled = false;
    bool buttonEnabled = false;
    int dialogs = 0;
    long refreshes = 0;
};

// Small deterministic generator for the learner's choices.
class Choices {
public:
    explicit Choices(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    std::uint32_t Next() {
        state_ = state_ * 1103515245u + 12345u;
        return state_ >> 8;
    }
    std::uint32_t Below(std::uint32_t n) { return n == 0 ? 0 : Next() % n; }

private:
    std::uint32_t state_;
};

bool Terminated(const char* buffer, std::size_t capacity) {
    return std::memchr(buffer, '\0', capacity) != nullptr;
}

// The side of a record's line before (side 1) or after (side 2) its first
// plus sign, as the file holds it.
std::string_view SideOfLine(const char* line, int side) {
    const std::string_view text(line);
    const std::size_t plus = text.find('+');
    if (plus == std::string_view::npos)
        return {};
    return side == 1 ? text.substr(0, plus) : text.substr(plus + 1);
}

// The engine's own invariants, read through its state view: the queue stays
// within its slots, every buffer is zero-terminated within its capacity, and
// each queued record's side fields are what fits of its line's sides.
void RequireSoundState(const DrillEngine& engine) {
    const DrillState& s = engine.State();
    Require(s.remaining >= 0, "remaining below zero", std::to_string(s.remaining));
    Require(s.remaining <= kMaxQuestionsPerLevel, "remaining above the level's slots",
            std::to_string(s.remaining));
    Require(s.remaining <= engine.GetSettings().questionsPerLevel, "more queued than a level holds",
            std::to_string(s.remaining));
    Require(s.correct >= 0 && s.correct <= s.asked, "correct outside 0..asked");
    Require(Terminated(s.answerCopy, kAnswerCapacity), "answer copy not terminated");
    for (int i = 0; i < kMaxQuestionsPerLevel; ++i) {
        Require(Terminated(s.lineSlots[i], kLineCapacity), "line slot not terminated",
                std::to_string(i));
    }
    for (int i = 0; i < kRecordSlots; ++i) {
        const VocabRecord& r = s.records[i];
        Require(Terminated(r.line, kLineCapacity) && Terminated(r.side1, kSideCapacity) &&
                    Terminated(r.side2, kSideCapacity),
                "record field not terminated", std::to_string(i));
    }
    for (int i = 0; i < kShuffleSlots; ++i) {
        const VocabRecord& r = s.shuffleSlots[i];
        Require(Terminated(r.line, kLineCapacity) && Terminated(r.side1, kSideCapacity) &&
                    Terminated(r.side2, kSideCapacity),
                "shuffle slot field not terminated", std::to_string(i));
    }
    // Idle, or after a file message, `remaining` counts a level not yet
    // read; the queue holds questions only while there is one to answer.
    const int queued = !engine.CanStart() && s.buttonEnabled ? s.remaining : 0;
    for (int i = 0; i < queued; ++i) {
        const VocabRecord& r = s.records[i];
        Require(std::strchr(r.line, '+') != nullptr, "a queued record without a plus sign",
                std::to_string(i));
        for (int side = 1; side <= 2; ++side) {
            const std::string_view field = side == 1 ? r.side1 : r.side2;
            const std::string_view whole = SideOfLine(r.line, side);
            Require(whole.substr(0, field.size()) == field,
                    "a side field that is not the start of its side", std::to_string(i));
            Require(field.size() == std::min(whole.size(), kSideCapacity - 1) ||
                        (field.size() + 4 > kSideCapacity - 1 && field.size() < whole.size()),
                    "a side field cut short", std::to_string(i));
        }
    }
}

// The answer the head question expects, straight from its line.
std::string ExpectedAnswer(const DrillEngine& engine) {
    const DrillState& s = engine.State();
    return std::string(SideOfLine(s.records[0].line, s.mode == QuestionMode::kSide2Asked ? 1 : 2));
}

void RequireIdle(const DrillEngine& engine, const CheckingDisplay& display, const char* after) {
    Require(engine.CanStart() && engine.CanOpenOptions() && engine.CanReset(),
            "commands not all enabled when idle after", after);
    Require(!display.answerEnabled && !display.buttonEnabled,
            "answer field or button enabled when idle after", after);
}

}  // namespace
}  // namespace drusk

using namespace drusk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t header[4] = {60, 10, 0x80, 0};
    const std::size_t headerSize = size < 4 ? size : 4;
    std::memcpy(header, data, headerSize);
    const std::uint8_t* text = data + headerSize;
    const std::size_t textSize = size - headerSize;

    const std::string& path = FilePath();
    WriteFile(path, text, textSize);
    static const char* const kCodePages[] = {"1252", "1251", "932", "950"};
    setenv("DRUSK_CODEPAGE", kCodePages[header[3] >> 6], 1);

    DrillSettings settings;
    settings.passMark = header[0] % 101;
    settings.questionsPerLevel = 1 + header[1] % 30;
    settings.direction = header[2] & 1;
    settings.randomOrder = (header[2] & 2) != 0;
    const unsigned rightBias = header[2] >> 4;
    const bool rewriteDuringRun = (header[2] & 4) != 0;
    const bool unopenableFirst = (header[2] & 8) != 0;

    CheckingDisplay display;
    DrillEngine engine(display);
    Choices choices(header[3] | (static_cast<std::uint32_t>(textSize) << 8));

    RequireIdle(engine, display, "construction");
    engine.ApplySettings(settings);
    {
        const DrillSettings back = engine.GetSettings();
        Require(back.passMark == settings.passMark &&
                    back.questionsPerLevel == settings.questionsPerLevel &&
                    back.direction == settings.direction &&
                    back.randomOrder == settings.randomOrder,
                "settings not kept");
    }

    // Start without a file only asks for one.
    engine.Start("");
    Require(display.values.comments == "Open a file.", "Start without a path",
            display.values.comments);
    RequireIdle(engine, display, "Start without a path");

    // Every question needs at most two presses once it is answered right, a
    // level can be asked again only after a pass, and there are at most
    // textSize + 1 pieces: this bounds a run that always answers right.
    const long maxSteps = 64 + 8 * static_cast<long>(textSize);
    int runs = 0;
    bool rewritten = false;
    for (long step = 0; step < maxSteps && runs < 3; ++step) {
        if (engine.CanStart()) {
            if (choices.Below(4) == 0) {
                DrillSettings s;
                s.passMark = static_cast<int>(choices.Below(101));
                s.questionsPerLevel = 1 + static_cast<int>(choices.Below(30));
                s.direction = static_cast<int>(choices.Below(2));
                s.randomOrder = choices.Below(2) != 0;
                Require(engine.CanOpenOptions(), "Options disabled while idle");
                engine.ApplySettings(s);
            }
            const int dialogsBefore = display.dialogs;
            if (runs == 0 && unopenableFirst) {
                engine.Start("/nonexistent-drill-fuzzer-folder/words.txt");
                ++runs;
                Require(display.values.comments == kReadMe, "an unopenable file",
                        display.values.comments);
                Require(!display.answerEnabled && !display.buttonEnabled,
                        "something to answer from an unopenable file");
                RequireSoundState(engine);
                continue;
            }
            engine.Start(path);
            ++runs;
            Require(!engine.CanStart() && !engine.CanOpenOptions() && engine.CanReset(),
                    "command states after Start");
            Require(display.dialogs == dialogsBefore, "a dialog at Start");
            Require(display.values.level == 1, "level after Start",
                    std::to_string(display.values.level));
            RequireSoundState(engine);
            continue;
        }
        if (rewriteDuringRun && !rewritten && choices.Below(16) == 0) {
            // The learner's editor saves the file in place while it is read.
            rewritten = true;
            WriteFile(path, text + textSize / 2, textSize - textSize / 2);
        }
        if (choices.Below(97) == 0) {
            engine.Reset();
            RequireIdle(engine, display, "Reset in a run");
            continue;
        }
        if (!display.buttonEnabled) {
            // Nothing to answer (the file could not be used): the message
            // asks for Reset, and Reset must bring the program back.
            Require(!display.answerEnabled, "answer field enabled without the button");
            engine.Reset();
            RequireIdle(engine, display, "Reset after a file message");
            continue;
        }
        const int dialogsBefore = display.dialogs;
        if (display.answerEnabled) {
            const DrillState& state = engine.State();
            const std::string question = display.values.question;
            Require(question == SideOfLine(state.records[0].line, static_cast<int>(state.mode)),
                    "the question is not the head record's asked side", question);
            const std::string expected = ExpectedAnswer(engine);
            std::string typed;
            const std::uint32_t pick = choices.Below(16);
            if (pick < rightBias) {
                typed = expected;
            } else if (pick == 15) {
                typed.clear();
            } else if (textSize > 0) {
                // A piece of the input, possibly longer than any side.
                const std::size_t from = choices.Below(static_cast<std::uint32_t>(textSize));
                const std::size_t length = choices.Below(320);
                typed.assign(reinterpret_cast<const char*>(text) + from,
                             std::min(length, textSize - from));
            }
            display.answer = typed;
            engine.PressButton();
            const bool right = typed == expected;
            if (display.dialogs != dialogsBefore) {
                // Only a right answer to a level's last question ends a run.
                Require(right, "a run ended on a wrong answer", typed);
            } else if (right) {
                Require(display.values.result == "Correct!", "the expected answer judged wrong",
                        typed);
            } else {
                Require(display.values.result == "Incorrect!", "a wrong answer judged right",
                        typed);
                Require(display.values.comments == std::string(kCorrectAnswerIs) + expected,
                        "a miss without the correct answer", display.values.comments);
            }
        } else {
            engine.PressButton();
        }
        RequireSoundState(engine);
        Require(display.dialogs - dialogsBefore <= 1, "more than one dialog for one press");
        if (display.dialogs != dialogsBefore) {
            RequireIdle(engine, display, "the end of a run");
        }
    }

    engine.Reset();
    RequireIdle(engine, display, "the final Reset");
    RequireSoundState(engine);
    return 0;
}
