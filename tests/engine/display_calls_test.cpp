// What the drill form is told, call by call, and the form's state between
// calls. The form refreshes its fields, moves the focus and greys its
// controls only when told, so the order of these calls is part of the
// engine's behaviour. Refreshes in a row show the form once; what counts is
// that the fields are shown before the next call, not how many times.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/drill_engine.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/named_case.h"

namespace drusk {

namespace {

using Calls = std::vector<std::string>;

// One engine on one fixture folder, for the rows below.
struct Drill {
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine{display};

    void Press(const std::string& answer) {
        display.answer = answer;
        engine.PressButton();
    }
};

using Step = std::function<void(Drill&)>;

// Start on a file of Pairs(count), with `perLevel` questions per level.
Step StartOn(int count, int perLevel = 10, int passMark = 60) {
    return [=](Drill& run) {
        run.engine.ApplySettings(MakeSettings(passMark, perLevel));
        run.engine.Start(run.dir.Write("v.txt", Pairs(count)));
    };
}

Step Then(Step first, Step second) {
    return [=](Drill& run) {
        first(run);
        second(run);
    };
}

Step Press(const std::string& answer) {
    return [=](Drill& run) { run.Press(answer); };
}

struct CallsCase : NamedCase {
    Step setup;   // brings the engine to the state the row starts from
    Step action;  // the one operation whose calls are recorded
    Calls calls;
};

class DisplayCallsTest : public ::testing::TestWithParam<CallsCase> {};

// The calls with each run of Refresh calls taken as one.
Calls AsShown(const Calls& calls) {
    Calls shown;
    for (const std::string& call : calls) {
        if (call != "Refresh" || shown.empty() || shown.back() != "Refresh") {
            shown.push_back(call);
        }
    }
    return shown;
}

TEST_P(DisplayCallsTest, FormIsToldInOrder) {
    Drill run;
    GetParam().setup(run);
    run.display.ClearLog();
    GetParam().action(run);
    EXPECT_EQ(AsShown(run.display.calls), AsShown(GetParam().calls));
}

const Step kNothing = [](Drill&) {};

// The calls of a Reset: texts cleared, controls greyed, counters and level shown.
const Calls kResetCalls = {"SetAnswerText()", "Refresh", "EnableAnswer(0)", "EnableButton(0)",
                           "Refresh"};

Calls Join(std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Operations, DisplayCallsTest,
    ::testing::Values(
        CallsCase{"start_without_a_file",
                  kNothing,
                  [](Drill& run) { run.engine.Start(""); },
                  {"Refresh"}},
        CallsCase{"start_asks_the_first_question",
                  kNothing,
                  StartOn(3),
                  {"Refresh", "EnableAnswer(1)", "EnableButton(1)", "FocusAnswer", "Refresh"}},
        CallsCase{"start_on_an_empty_file_asks_nothing",
                  kNothing,
                  [](Drill& run) { run.engine.Start(run.dir.Write("v.txt", "")); },
                  {"Refresh", "EnableAnswer(0)", "EnableButton(0)", "Refresh"}},
        CallsCase{"start_on_a_file_that_cannot_be_opened",
                  kNothing,
                  [](Drill& run) { run.engine.Start(run.dir.Path("missing/v.txt")); },
                  {"Refresh", "EnableAnswer(0)", "EnableButton(0)", "Refresh"}},
        CallsCase{"check_offers_next",
                  StartOn(3),
                  Press("miss"),
                  {"GetAnswerText", "EnableAnswer(0)", "Refresh", "SetButtonText(Next)",
                   "FocusButton", "Refresh"}},
        CallsCase{"check_that_passes_a_level",
                  StartOn(3, 1),
                  Press("t1"),
                  {"GetAnswerText", "EnableAnswer(0)", "Refresh", "SetButtonText(Next)",
                   "FocusButton", "Refresh"}},
        CallsCase{
            "next_asks_the_following_question",
            Then(StartOn(3), Press("miss")),
            Press(""),
            {"EnableAnswer(1)", "FocusAnswer", "SetButtonText(OK)", "SetAnswerText()", "Refresh"}},
        CallsCase{
            "next_reads_the_next_level",
            Then(StartOn(3, 1), Press("t1")),
            Press(""),
            {"EnableAnswer(1)", "FocusAnswer", "SetButtonText(OK)", "SetAnswerText()", "Refresh"}},
        CallsCase{"last_answer_of_the_file_ends_mastered", StartOn(1), Press("t1"),
                  Join({{"GetAnswerText", "EnableAnswer(0)", "Refresh", "ShowMasteredDialog"},
                        kResetCalls,
                        {"SetButtonText(Next)", "FocusButton", "Refresh"}})},
        CallsCase{"failed_level_ends_the_run", Then(StartOn(2, 1), Then(Press("miss"), Press(""))),
                  Press("t1"),
                  Join({{"GetAnswerText", "EnableAnswer(0)", "Refresh", "ShowFailedDialog"},
                        kResetCalls,
                        {"SetButtonText(Next)", "FocusButton", "Refresh"}})},
        CallsCase{"empty_next_level_ends_mastered", Then(StartOn(1, 1), Press("t1")), Press(""),
                  Join({{"EnableAnswer(1)", "FocusAnswer", "SetButtonText(OK)", "SetAnswerText()",
                         "Refresh", "ShowMasteredDialog", "EnableButton(0)"},
                        kResetCalls,
                        {"Refresh"}})},
        CallsCase{"reset_while_judged_keeps_the_label", Then(StartOn(3), Press("miss")),
                  [](Drill& run) { run.engine.Reset(); }, kResetCalls}),
    CaseName());

struct Commands {
    bool start, reset, options;
    bool operator==(const Commands&) const = default;
};

// The form between two operations: its answer field, its button and the
// commands it offers.
struct FormState {
    bool answerEnabled;
    std::string answer;
    bool buttonEnabled;
    std::string buttonText;
    const char* focus;  // nullptr: not asserted
    Commands commands;
};

struct StateCase : NamedCase {
    Step reach;
    FormState form;
};

class FormStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(FormStateTest, MatchesTheStateOfTheRun) {
    Drill run;
    GetParam().reach(run);
    const FormState& want = GetParam().form;
    EXPECT_EQ(run.display.answerEnabled, want.answerEnabled);
    EXPECT_EQ(run.display.answer, want.answer);
    EXPECT_EQ(run.display.buttonEnabled, want.buttonEnabled);
    EXPECT_EQ(run.display.buttonText, want.buttonText);
    if (want.focus != nullptr) {
        EXPECT_EQ(run.display.focus, want.focus);
    }
    const Commands commands{run.engine.CanStart(), run.engine.CanReset(),
                            run.engine.CanOpenOptions()};
    EXPECT_EQ(commands, want.commands);
}

const Commands kIdle{true, true, true};
const Commands kRunning{false, true, false};

// A run on one pair that ends at its first check; then a new run starts.
const Step kSecondRunAfterOneEndedAtACheck = Then(
    Then(StartOn(1), Press("t1")), [](Drill& run) { run.engine.Start(run.dir.Path("v.txt")); });

INSTANTIATE_TEST_SUITE_P(
    States, FormStateTest,
    ::testing::Values(
        StateCase{"idle_at_program_start", kNothing, {false, "", false, "OK", "", kIdle}},
        StateCase{
            "asking_the_first_question", StartOn(3), {true, "", true, "OK", "answer", kRunning}},
        StateCase{"judged_keeps_the_typed_text",
                  Then(StartOn(3), Press("miss")),
                  {false, "miss", true, "Next", "button", kRunning}},
        StateCase{"asking_after_next",
                  Then(StartOn(3), Then(Press("miss"), Press(""))),
                  {true, "", true, "OK", "answer", kRunning}},
        StateCase{"first_question_keeps_the_label_the_last_run_left",
                  kSecondRunAfterOneEndedAtACheck,
                  {true, "", true, "Next", "answer", kRunning}},
        StateCase{"idle_after_the_file_is_mastered_at_a_check",
                  Then(StartOn(1), Press("t1")),
                  {false, "", false, "Next", nullptr, kIdle}},
        StateCase{"idle_after_a_failed_level",
                  Then(StartOn(2, 1), Then(Press("miss"), Then(Press(""), Press("t1")))),
                  {false, "", false, "Next", nullptr, kIdle}},
        StateCase{"idle_after_an_empty_next_level",
                  Then(StartOn(1, 1), Then(Press("t1"), Press(""))),
                  {false, "", false, "OK", nullptr, kIdle}},
        StateCase{"idle_after_reset_while_judged",
                  Then(Then(StartOn(3), Press("miss")), [](Drill& run) { run.engine.Reset(); }),
                  {false, "", false, "Next", nullptr, kIdle}},
        StateCase{"unreadable_first_level_leaves_only_reset",
                  [](Drill& run) { run.engine.Start(run.dir.Write("v.txt", "title\n")); },
                  {false, "", false, "OK", nullptr, kRunning}}),
    CaseName());

}  // namespace

}  // namespace drusk
