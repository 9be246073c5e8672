// libFuzzer target: one DrillEngine driven through a vocabulary file made of
// the fuzzer's input, the way the drill form and a learner would drive it.
//
// Input layout:
//   byte 0   pass mark (0..100, taken modulo 101)
//   byte 1   questions per level (1..30)
//   byte 2   bit 0 direction, bit 1 random order, bits 4..7 how often the
//            learner types the right answer (0 never .. 15 nearly always)
//   byte 3   seed of the learner's choices
//   rest     the bytes of the vocabulary file
//
// The learner only does what the window allows: Start and Options while
// idle, typing while the answer field is enabled, pressing OK/Next while the
// button is enabled, Reset at any time. Every display call is checked
// against what the form could show; a broken rule aborts with a message.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "drill_engine.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "drill_fuzzer: %s%s%s\n", what, detail.empty() ? "" : ": ",
                 detail.c_str());
    std::abort();
}

void Require(bool ok, const char* what, const std::string& detail = {}) {
    if (!ok)
        Fail(what, detail);
}

// The longest text a line piece can hold (the record's line field less its
// terminating zero), and the prefix of the comment after a miss.
constexpr std::size_t kMaxPiece = 199;
constexpr std::string_view kCorrectAnswerIs = "The correct answer is: ";
constexpr std::string_view kBlank = "   ";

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
        Require(v.comments.find('\0') == std::string::npos, "zero byte in the comments");
        values = v;
        ++refreshes;
    }
    std::string GetAnswerText() override { return answer; }
    void SetAnswerText(const std::string& text) override { answer = text; }
    void EnableAnswer(bool enable) override { answerEnabled = enable; }
    void FocusAnswer() override {}
    void SetButtonText(const std::string& text) override {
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

std::string& FilePath() {
    static std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        std::string name = std::string(dir && *dir ? dir : "/tmp") + "/drill_fuzzer.XXXXXX";
        const int fd = mkstemp(name.data());
        if (fd < 0)
            Fail("cannot create the vocabulary file");
        close(fd);
        return name;
    }();
    return path;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        Fail("cannot write the vocabulary file", path);
    if (size && std::fwrite(data, 1, size, file) != size)
        Fail("short write", path);
    std::fclose(file);
}

void RequireIdle(const DrillEngine& engine, const CheckingDisplay& display, const char* after) {
    Require(engine.CanStart() && engine.CanOpenOptions() && engine.CanReset(),
            "commands not all enabled when idle after", after);
    Require(!display.answerEnabled && !display.buttonEnabled,
            "answer field or button enabled when idle after", after);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t header[4] = {60, 10, 0x80, 0};
    const std::size_t headerSize = size < 4 ? size : 4;
    std::memcpy(header, data, headerSize);
    const std::uint8_t* text = data + headerSize;
    const std::size_t textSize = size - headerSize;

    const std::string& path = FilePath();
    WriteFile(path, text, textSize);

    DrillSettings settings;
    settings.passMark = header[0] % 101;
    settings.questionsPerLevel = 1 + header[1] % 30;
    settings.direction = header[2] & 1;
    settings.randomOrder = (header[2] & 2) != 0;
    const unsigned rightBias = header[2] >> 4;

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

    // What the learner learnt from "The correct answer is: ..." comments,
    // by question text: the learner's best guess at the right answer.
    std::map<std::string, std::string> learnt;

    // Every question needs at most two presses once it is answered right, a
    // level can be asked again only after a pass, and there are at most
    // textSize + 1 pieces: this bounds a run that always answers right.
    const long maxSteps = 64 + 8 * static_cast<long>(textSize);
    int runs = 0;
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
            engine.Start(path);
            ++runs;
            Require(!engine.CanStart() && !engine.CanOpenOptions() && engine.CanReset(),
                    "command states after Start");
            Require(display.dialogs == dialogsBefore, "a dialog at Start");
            Require(display.values.level == 1, "level after Start",
                    std::to_string(display.values.level));
            continue;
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
            const std::string question = display.values.question;
            std::string typed;
            const auto known = learnt.find(question);
            const std::uint32_t pick = choices.Below(16);
            if (pick < rightBias && known != learnt.end()) {
                typed = known->second;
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
            if (display.values.result == "Incorrect!") {
                const std::string& c = display.values.comments;
                Require(c.compare(0, kCorrectAnswerIs.size(), kCorrectAnswerIs) == 0,
                        "a miss without the correct answer", c);
                learnt[question] = c.substr(kCorrectAnswerIs.size());
            } else {
                Require(display.values.result == "Correct!", "a check without a result",
                        display.values.result);
            }
        } else {
            engine.PressButton();
        }
        Require(display.dialogs - dialogsBefore <= 1, "more than one dialog for one press");
        if (display.dialogs != dialogsBefore) {
            RequireIdle(engine, display, "the end of a run");
        }
    }

    engine.Reset();
    RequireIdle(engine, display, "the final Reset");
    return 0;
}
