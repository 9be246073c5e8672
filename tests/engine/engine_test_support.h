#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/drill_display.h"
#include "engine/drill_engine.h"

namespace drusk {

// A folder of its own for one test's fixture files, removed with everything in it.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "drusk-engine-";
        name += info != nullptr ? info->name() : "bench";
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        name += "-" + std::to_string(counter++) + "-" +
                std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Writes `bytes` as they are into a file named `name`; returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string file = Path(name);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    std::string Path(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Reads a whole file's bytes (to show the drill never changed them).
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lines "w1+t1\n" ... "wN+tN\n": side 1 wK, side 2 tK.
inline std::string Pairs(int count, int first = 1) {
    std::string text;
    for (int k = first; k < first + count; ++k) {
        text += "w" + std::to_string(k) + "+t" + std::to_string(k) + "\n";
    }
    return text;
}

// The English text a display value of the drill's texts `id` holds; for
// kCorrectAnswerIs with `answer` after the intro.
inline std::string EnglishOf(DrillText id, const std::string& answer) {
    return std::string(EnglishText(id)) + (id == DrillText::kCorrectAnswerIs ? answer : "");
}

// Whether `text` is what `id` stands for; a field never written yet is
// empty, and blank too.
inline bool IdNames(DrillText id, const std::string& answer, const std::string& text) {
    return text == EnglishOf(id, answer) || (id == DrillText::kBlank && text.empty());
}

// The drill form as the engine sees it: records every call and answers
// GetAnswerText() from `answer`, or from `answerFor` when it is set. Every
// refresh of every test also holds the engine to naming its texts truly: a
// front end that words them by their id shows what the English says.
class RecordingDisplay : public DrillDisplay {
public:
    void Refresh(const DisplayValues& values) override {
        EXPECT_TRUE(IdNames(values.resultId, "", values.result)) << values.result;
        EXPECT_TRUE(IdNames(values.commentsId, values.correctAnswer, values.comments))
            << values.comments;
        shown = values;
        refreshes.push_back(values);
        calls.push_back("Refresh");
    }
    std::string GetAnswerText() override {
        calls.push_back("GetAnswerText");
        return answerFor ? answerFor(shown.question) : answer;
    }
    void SetAnswerText(const std::string& text) override {
        answer = text;
        calls.push_back("SetAnswerText(" + text + ")");
    }
    void EnableAnswer(bool enable) override {
        answerEnabled = enable;
        calls.push_back(enable ? "EnableAnswer(1)" : "EnableAnswer(0)");
    }
    void FocusAnswer() override {
        focus = "answer";
        calls.push_back("FocusAnswer");
    }
    void SetButtonText(DrillText label) override {
        buttonText = std::string(EnglishText(label));
        calls.push_back("SetButtonText(" + buttonText + ")");
    }
    void EnableButton(bool enable) override {
        buttonEnabled = enable;
        calls.push_back(enable ? "EnableButton(1)" : "EnableButton(0)");
    }
    void FocusButton() override {
        focus = "button";
        calls.push_back("FocusButton");
    }
    void ShowMasteredDialog() override {
        mastered.push_back(shown);
        calls.push_back("ShowMasteredDialog");
    }
    void ShowFailedDialog() override {
        failed.push_back(shown);
        calls.push_back("ShowFailedDialog");
    }

    // Forgets the calls seen so far, keeping the form's current state.
    void ClearLog() {
        calls.clear();
        refreshes.clear();
    }

    DisplayValues shown;  // what the fields show since the last Refresh
    std::vector<DisplayValues> refreshes;
    std::vector<std::string> calls;
    std::string answer;
    std::function<std::string(const std::string& question)> answerFor;
    bool answerEnabled = false;
    bool buttonEnabled = false;
    std::string focus;
    std::string buttonText = "OK";        // the form's initial label
    std::vector<DisplayValues> mastered;  // the fields' values when each dialog opened
    std::vector<DisplayValues> failed;
};

// Answers the question on screen with `text`: the check, then the move on.
inline void AnswerAndNext(DrillEngine& engine, RecordingDisplay& display, const std::string& text) {
    display.answer = text;
    engine.PressButton();
    engine.PressButton();
}

// The right answer to a question of Pairs(): "wK" -> "tK", "tK" -> "wK".
inline std::string PairAnswer(const std::string& question) {
    if (question.empty()) {
        return question;
    }
    return (question[0] == 'w' ? "t" : "w") + question.substr(1);
}

// The questions queued in the level, head first, as a learner meets them:
// each question shown and the answer the comment names after a miss. Every
// question is missed once, so the queue comes round to the order it had;
// the score does not. Needs a question on screen, not yet judged.
inline std::vector<std::pair<std::string, std::string>> WalkQueue(DrillEngine& engine,
                                                                  RecordingDisplay& display) {
    const std::string prefix = "The correct answer is: ";
    std::vector<std::pair<std::string, std::string>> queue;
    const std::string saved = display.answer;
    const auto savedFor = display.answerFor;
    display.answerFor = nullptr;
    for (int i = engine.State().remaining; i > 0; --i) {
        const std::string question = display.shown.question;
        display.answer = "\x01 typed by nobody";
        engine.PressButton();
        const std::string& comments = display.shown.comments;
        queue.emplace_back(question, comments.compare(0, prefix.size(), prefix) == 0
                                         ? comments.substr(prefix.size())
                                         : "(no correct answer shown: " + comments + ")");
        engine.PressButton();
    }
    display.answer = saved;
    display.answerFor = savedFor;
    return queue;
}

inline DrillSettings MakeSettings(int passMark, int perLevel, int direction = 0,
                                  bool randomOrder = false) {
    DrillSettings settings;
    settings.passMark = passMark;
    settings.questionsPerLevel = perLevel;
    settings.direction = direction;
    settings.randomOrder = randomOrder;
    return settings;
}

}  // namespace drusk
