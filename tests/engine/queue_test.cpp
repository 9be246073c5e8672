// The level's queue: shuffle order, moving the head, counting each showing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/drill_engine.h"
#include "engine/drill_random.h"
#include "tests/engine/engine_test_support.h"

namespace drusk {

namespace {

// The queued questions, head first, as the learner meets them.
std::vector<std::string> QueueSides(DrillEngine& engine, RecordingDisplay& display) {
    std::vector<std::string> questions;
    // Walking adds one showing per queued question to the engine's asked count, so a test that
    // checks asked, correct or score must not walk the queue first. The answers WalkQueue returns
    // are dropped here.
    for (const auto& [question, answer] : WalkQueue(engine, display)) {
        questions.push_back(question);
    }
    return questions;
}

// Lines "1+a" ... "N+a", so side 1 is the line's number in the file.
std::string NumberedPairs(int count) {
    std::string text;
    for (int k = 1; k <= count; ++k) {
        text += std::to_string(k) + "+a\n";
    }
    return text;
}

// An expected queue written as line numbers. Side 1 of NumberedPairs() is the number as text, so 4
// stands for the question of the line "4+a".
std::vector<std::string> Order(std::initializer_list<int> numbers) {
    std::vector<std::string> order;
    for (int n : numbers) {
        order.push_back(std::to_string(n));
    }
    return order;
}

TEST(DrillRandomTest, FreshGeneratorDrawsTheKnownSequence) {
    DrillRandom random;
    // The state is read before the first draw: 1 is what a generator holds until Next() is called.
    // FileOrderWhenRandomOrderIsOff relies on this to show that nothing was drawn.
    EXPECT_EQ(random.State(), 1u);
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i) {
        draws.push_back(random.Next() % 10);
    }
    EXPECT_EQ(draws, (std::vector<int>{1, 7, 4, 0, 9, 4, 8, 8, 2, 4}));
}

// A fresh engine, so the generator starts from its first number.
class ShuffleTest : public ::testing::Test {
protected:
    // Starts a run on the pairs "1+a" ... "count+a" in random order. Any
    // score passes, so that walking the queue with misses ends no level.
    void StartShuffled(int count, int perLevel) {
        // The settings go in before Start(), which reads level 1 at once and so needs the level
        // size and the random order already set.
        engine.ApplySettings(MakeSettings(0, perLevel, 0, true));
        engine.Start(dir.Write("v.txt", NumberedPairs(count)));
    }

    TempDir dir;
    RecordingDisplay display;
    // Members are built in the order they are declared, so the display exists before the engine
    // that is given it. Each TEST_F gets a new fixture, and with it an engine whose generator has
    // drawn nothing.
    DrillEngine engine{display};
};

// One engine makes all three runs. The orders differ because the generator carries on through
// Reset() and Start(); if either one seeded it again, every run would show the first order.
TEST_F(ShuffleTest, SuccessiveShufflesOfTenFromAFreshEngine) {
    const std::vector<std::string> expected[] = {
        Order({4, 1, 6, 8, 3, 9, 10, 2, 7, 5}),
        Order({2, 3, 5, 6, 7, 1, 8, 4, 9, 10}),
        Order({5, 1, 3, 4, 2, 6, 7, 8, 9, 10}),
    };
    for (const auto& order : expected) {
        SCOPED_TRACE(::testing::PrintToString(order));
        StartShuffled(10, 10);
        EXPECT_EQ(QueueSides(engine, display), order);
        // The walk has missed all ten questions, so the first one is back on screen.
        EXPECT_EQ(display.shown.question, order.front());
        engine.Reset();
    }
}

// The same three shuffles, met at the level changes of one run.
TEST_F(ShuffleTest, LaterLevelsOfARunAreShuffledInTurn) {
    StartShuffled(30, 10);
    const std::vector<std::string> expected[] = {
        Order({4, 1, 6, 8, 3, 9, 10, 2, 7, 5}),
        Order({12, 13, 15, 16, 17, 11, 18, 14, 19, 20}),
        Order({25, 21, 23, 24, 22, 26, 27, 28, 29, 30}),
    };
    for (const auto& order : expected) {
        SCOPED_TRACE(::testing::PrintToString(order));
        EXPECT_EQ(QueueSides(engine, display), order);
        // Side 2 of every line is "a", so ten right answers empty the level whatever its order.
        // The second press of the tenth call reads the next level, which the next pass walks;
        // after the third level it finds no lines left and opens the dialog counted below.
        for (int q = 0; q < 10; ++q) {
            AnswerAndNext(engine, display, "a");
        }
    }
    EXPECT_EQ(display.mastered.size(), 1u);
}

// Thirty questions fill every slot a level has: each is queued exactly once.
TEST_F(ShuffleTest, FullLevelKeepsEveryQuestionOnce) {
    StartShuffled(30, 30);
    std::vector<std::string> queue = QueueSides(engine, display);
    ASSERT_EQ(queue.size(), 30u);
    std::vector<std::string> inFileOrder;
    for (int k = 1; k <= 30; ++k) {
        inFileOrder.push_back(std::to_string(k));
    }
    // This has to come before the sorting, which removes the difference it looks for. Both lists
    // are then sorted as text, "10" before "2", which does no harm as they are compared only with
    // each other.
    EXPECT_NE(queue, inFileOrder);
    std::sort(queue.begin(), queue.end());
    std::sort(inFileOrder.begin(), inFileOrder.end());
    EXPECT_EQ(queue, inFileOrder);
}

// The level has room for ten but the file holds three, so the shuffle has to work on the questions
// read and not on the level's size.
TEST_F(ShuffleTest, ThreeQuestionsFromAFreshEngine) {
    StartShuffled(3, 10);
    EXPECT_EQ(QueueSides(engine, display), Order({2, 3, 1}));
}

TEST_F(ShuffleTest, FileOrderWhenRandomOrderIsOff) {
    // No settings are applied, so this runs on the engine's defaults. The state still being 1
    // shows that file order takes no number from the generator, not merely that the order came out
    // unchanged.
    engine.Start(dir.Write("ten.txt", NumberedPairs(10)));
    EXPECT_EQ(QueueSides(engine, display), Order({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(engine.State().random.State(), 1u);
}

// The file fills level 1 exactly, so the engine can't know yet that nothing follows. The first
// press judges question one, the second moves on, the third judges question two and passes the
// level, and the fourth looks for level 2 and finds it empty.
TEST_F(ShuffleTest, EmptyLevelDrawsNoNumber) {
    StartShuffled(2, 2);
    display.answerFor = [](const std::string&) { return "a"; };
    engine.PressButton();
    engine.PressButton();
    engine.PressButton();
    ASSERT_EQ(display.shown.comments, "You passed! Try the next level....");
    engine.PressButton();  // reads the empty level 2
    ASSERT_EQ(display.mastered.size(), 1u);
    // A fresh generator moved on twice is the yardstick: shuffling the two questions of level 1
    // took two draws. A draw for the empty level would leave the engine's state one step further.
    DrillRandom twoDraws;
    twoDraws.Next();
    twoDraws.Next();
    EXPECT_EQ(engine.State().random.State(), twoDraws.State());
}

struct MoveCase {
    const char* name;
    std::vector<std::string> answers;  // typed in turn, each followed by Next
    std::vector<std::string> queue;    // side 1 of the queue afterwards
};

// In "miss_then_right" the miss turns A, B, C into B, C, A; the right answer "b" then takes B out,
// leaving C, A.
TEST(QueueTest, HeadLeavesWhenRightAndGoesToTheBackWhenWrong) {
    const MoveCase cases[] = {
        {"miss_on_head", {"wrong"}, {"B", "C", "A"}},
        {"right_on_head", {"a"}, {"B", "C"}},
        {"miss_then_right", {"wrong", "b"}, {"C", "A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        RecordingDisplay display;
        DrillEngine engine(display);
        engine.Start(dir.Write("abc.txt", "A+a\nB+b\nC+c\n"));
        for (const auto& answer : c.answers) {
            AnswerAndNext(engine, display, answer);
        }
        EXPECT_EQ(QueueSides(engine, display), c.queue);
        EXPECT_EQ(display.shown.question, c.queue.front());
    }
}

// With one question in the queue, the back is also the head, so a miss brings the same question
// round again. It counts as asked when it is shown, before it is judged: 2 here after a single
// answer. Moving on also blanks the result.
TEST(QueueTest, MissedSingleQuestionIsAskedAgain) {
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine(display);
    engine.Start(dir.Write("one.txt", "Hund+dog\n"));
    AnswerAndNext(engine, display, "cat");
    EXPECT_EQ(display.shown.question, "Hund");
    EXPECT_EQ(engine.State().remaining, 1);
    EXPECT_EQ(engine.State().asked, 2);
    EXPECT_EQ(display.shown.result, "   ");
}

TEST(QueueTest, EveryShowingCounts) {
    TempDir dir;
    RecordingDisplay display;
    DrillEngine engine(display);
    engine.Start(dir.Write("ten.txt", Pairs(10) + Pairs(10, 11)));
    AnswerAndNext(engine, display, "miss");
    AnswerAndNext(engine, display, "miss");
    // The missed w1 and w2 come back behind w10, so the answer is worked out from the question on
    // screen instead of being typed in file order.
    display.answerFor = PairAnswer;
    // Presses alternate between judging and moving on. The loop stops on the press that judges the
    // last right answer, before the next level is read and its first question adds to the count.
    while (display.shown.comments != "You passed! Try the next level....") {
        engine.PressButton();
    }
    EXPECT_EQ(engine.State().asked, 12);
    EXPECT_EQ(engine.State().correct, 10);
    // 10 right of 12 shown is 83.3 percent, cut down to 83.
    EXPECT_EQ(display.shown.score, 83);
}

struct DirectionCase {
    const char* name;
    int direction;
    std::string question;
    std::string expected;
    QuestionMode mode;
};

TEST(QueueTest, DirectionChoosesTheSideAsked) {
    const DirectionCase cases[] = {
        {"side_1_asked", kSide1Asked, "Hund", "dog", QuestionMode::kSide1Asked},
        {"side_2_asked", kSide2Asked, "dog", "Hund", QuestionMode::kSide2Asked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        RecordingDisplay display;
        DrillEngine engine(display);
        engine.ApplySettings(MakeSettings(60, 10, c.direction));
        // The second line keeps a question in the queue, so the right answer below doesn't end the
        // level and its result can be read from the form.
        engine.Start(dir.Write("dog.txt", "Hund+dog\nKatze+cat\n"));
        EXPECT_EQ(display.shown.question, c.question);
        EXPECT_EQ(engine.State().mode, c.mode);
        display.answer = c.expected;
        engine.PressButton();
        EXPECT_EQ(display.shown.result, "Correct!");
    }
}

}  // namespace

}  // namespace drusk
