// Whole runs typed with the keyboard: answer, Enter, Enter, to the end of
// the vocabulary or to a failed level.
#include <QDialog>

#include "engine/drill_texts.h"
#include "tests/support/modal_watch.h"
#include "tests/support/test_program.h"

namespace drusk {

namespace {

const QString kBlank = QString::fromUtf8(kBlankText);

// What an end-of-run dialog showed and where, read while it was open.
struct MessageSeen {
    QString title;
    QString texts;
    bool ownedByFrame = false;
    bool okFocused = false;
    QPoint offCentre;
    QString formResult, formScore, formLevel;
};

// Reads the dialog and the form behind it, then closes the dialog with Enter.
modal_watch::Answer SeeMessage(TestProgram& form, MessageSeen& seen) {
    return [&form, &seen](QWidget& dialog) {
        seen.title = dialog.windowTitle();
        seen.texts = modal_watch::TextsOf(dialog);
        seen.ownedByFrame = dialog.parentWidget() == &form.Frame();
        auto* focused = qobject_cast<QPushButton*>(dialog.focusWidget());
        seen.okFocused = focused != nullptr && focused->text() == QStringLiteral("OK");
        seen.offCentre = dialog.geometry().center() - form.Frame().geometry().center();
        seen.formResult = form.Text("resultEdit");
        seen.formScore = form.Text("scoreEdit");
        seen.formLevel = form.Text("levelEdit");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    };
}

void ExpectDialogPlacement(const MessageSeen& seen) {
    EXPECT_EQ(seen.title, QStringLiteral("The Drusk v2.0 Message"));
    EXPECT_TRUE(seen.ownedByFrame);
    EXPECT_TRUE(seen.okFocused);
    EXPECT_LE(seen.offCentre.manhattanLength(), 2)
        << seen.offCentre.x() << "," << seen.offCentre.y();
}

// Types the answer that ends the run and presses Enter: the end-of-run
// dialog opens, owned by and centred over the frame with OK focused, and is
// closed with Enter. Gives what it and the form showed meanwhile.
MessageSeen AnswerEndingTheRun(TestProgram& form, const QString& typed) {
    MessageSeen seen;
    modal_watch::Expect(SeeMessage(form, seen));
    form.Type(typed);
    form.Enter();
    ExpectDialogPlacement(seen);
    return seen;
}

// Types `typed` into the focused answer field and presses Enter: the answer is
// judged and the button, relabelled "Next", takes the focus.
void AnswerWith(TestProgram& form, const QString& typed, const QString& result) {
    ASSERT_EQ(form.Focus(), form.Answer()) << typed.toStdString();
    form.Type(typed);
    form.Enter();
    EXPECT_EQ(form.Text("resultEdit"), result) << typed.toStdString();
    EXPECT_FALSE(form.Answer()->isEnabled());
    EXPECT_EQ(form.Answer()->text(), typed);
}

// Enter on the focused Next button: the next question, answer field focused.
void PressNext(TestProgram& form, const QString& question) {
    ASSERT_EQ(form.Focus(), form.Button());
    ASSERT_EQ(form.Button()->text(), QStringLiteral("Next"));
    form.Enter();
    EXPECT_EQ(form.Text("questionEdit"), question);
    EXPECT_EQ(form.Text("resultEdit"), kBlank);
    EXPECT_EQ(form.Button()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(form.Answer()->isEnabled());
    EXPECT_EQ(form.Answer()->text(), QString());
}

void ExpectIdleAfterRun(TestProgram& form, const QString& comments) {
    // The read-only fields never take the focus from the program, not even
    // when the run's end disables the answer field and the button.
    for (const char* name :
         {"questionEdit", "resultEdit", "commentsEdit", "levelEdit", "scoreEdit"}) {
        EXPECT_NE(form.Focus(), form.Field(name)) << name;
    }
    EXPECT_EQ(form.Text("questionEdit"), kBlank);
    EXPECT_EQ(form.Text("resultEdit"), kBlank);
    EXPECT_EQ(form.Text("commentsEdit"), comments);
    EXPECT_EQ(form.Text("levelEdit"), QStringLiteral("1"));
    EXPECT_EQ(form.Text("scoreEdit"), QStringLiteral("0"));
    EXPECT_FALSE(form.Answer()->isEnabled());
    EXPECT_EQ(form.Answer()->text(), QString());
    EXPECT_FALSE(form.Button()->isEnabled());
    EXPECT_EQ(form.Button()->text(), QStringLiteral("Next"));
    EXPECT_TRUE(form.Enabled(ID_BUTTONS_START));
    EXPECT_TRUE(form.Enabled(ID_BUTTONS_OPTIONS));
    EXPECT_TRUE(form.Enabled(ID_BUTTONS_RESET));
}

// Twelve pairs, ten per level: one miss in level 1, which passes; level 2
// holds the last two pairs, and its last correct answer masters the file.
TEST(DrillRun, KeyboardRunToCongratulations) {
    const char* pairs[][2] = {{"Hund", "dog"},     {"Katze", "cat"},  {"Haus", "house"},
                              {"Baum", "tree"},    {"Buch", "book"},  {"Tisch", "table"},
                              {"Stuhl", "chair"},  {"Auto", "car"},   {"Stadt", "city"},
                              {"Wasser", "water"}, {"Brot", "bread"}, {"Milch", "milk"}};
    QByteArray file;
    for (const auto& pair : pairs) {
        file += QByteArray(pair[0]) + '+' + pair[1] + '\n';
    }
    ScratchFolder folder;
    StartedProgram form;
    form.KeyOpen(folder.Write(QStringLiteral("german.txt"), file));

    form.KeyCommand(ID_BUTTONS_START);
    EXPECT_EQ(form.Text("questionEdit"), QStringLiteral("Hund"));
    EXPECT_EQ(form.Text("levelEdit"), QStringLiteral("1"));
    EXPECT_FALSE(form.Enabled(ID_BUTTONS_START));
    EXPECT_FALSE(form.Enabled(ID_BUTTONS_OPTIONS));
    EXPECT_TRUE(form.Enabled(ID_BUTTONS_RESET));

    AnswerWith(form, QStringLiteral("Dog"), QStringLiteral("Incorrect!"));
    EXPECT_EQ(form.Text("commentsEdit"), QStringLiteral("The correct answer is: dog"));
    EXPECT_EQ(form.Text("scoreEdit"), QStringLiteral("0"));
    // The missed pair goes to the back of the level.
    for (int i = 1; i <= 10; ++i) {
        const int pair = i % 10;
        PressNext(form, QString::fromLatin1(pairs[pair][0]));
        AnswerWith(form, QString::fromLatin1(pairs[pair][1]), QStringLiteral("Correct!"));
    }
    EXPECT_EQ(form.Text("scoreEdit"), QStringLiteral("90"));
    EXPECT_EQ(form.Text("commentsEdit"), QStringLiteral("You passed! Try the next level...."));

    PressNext(form, QStringLiteral("Brot"));
    EXPECT_EQ(form.Text("levelEdit"), QStringLiteral("2"));
    AnswerWith(form, QStringLiteral("bread"), QStringLiteral("Correct!"));
    PressNext(form, QStringLiteral("Milch"));
    const MessageSeen seen = AnswerEndingTheRun(form, QStringLiteral("milk"));
    EXPECT_TRUE(seen.texts.contains(QStringLiteral("Congratulations!")));
    EXPECT_TRUE(seen.texts.contains(QStringLiteral("You have mastered everything in the file!")));
    EXPECT_EQ(seen.formResult, QStringLiteral("Correct!"));
    EXPECT_EQ(seen.formScore, QStringLiteral("92"));
    EXPECT_EQ(seen.formLevel, QStringLiteral("2"));
    ExpectIdleAfterRun(form,
                       QStringLiteral("Congratulations! You`ve mastered everything in the file!"));
}

// One pair: a miss, then the right answer completes the level at 50 %,
// below the pass mark of 60. The next run starts with the button still
// labelled "Next", and its first press checks the answer.
TEST(DrillRun, FailedRunThenNextLabelCarriedIntoTheNextRun) {
    ScratchFolder folder;
    StartedProgram form;
    form.KeyOpen(folder.Write(QStringLiteral("one.txt"), "Hund+dog\n"));
    form.KeyCommand(ID_BUTTONS_START);
    AnswerWith(form, QStringLiteral("cat"), QStringLiteral("Incorrect!"));
    PressNext(form, QStringLiteral("Hund"));
    const MessageSeen seen = AnswerEndingTheRun(form, QStringLiteral("dog"));
    EXPECT_TRUE(seen.texts.contains(QStringLiteral("You failed...")));
    EXPECT_TRUE(seen.texts.contains(QStringLiteral("...so try again!")));
    EXPECT_EQ(seen.formResult, QStringLiteral("Correct!"));
    EXPECT_EQ(seen.formScore, QStringLiteral("50"));
    ExpectIdleAfterRun(form, QStringLiteral("You failed. Better luck next time!"));

    form.KeyCommand(ID_BUTTONS_START);
    EXPECT_EQ(form.Focus(), form.Answer());
    EXPECT_EQ(form.Button()->text(), QStringLiteral("Next"));
    EXPECT_TRUE(form.Button()->isEnabled());
    const MessageSeen again = AnswerEndingTheRun(form, QStringLiteral("dog"));
    EXPECT_EQ(again.formResult, QStringLiteral("Correct!"));
    EXPECT_TRUE(again.texts.contains(QStringLiteral("Congratulations!")));
}

TEST(DrillRun, ResetDuringARunReturnsToIdle) {
    ScratchFolder folder;
    StartedProgram form;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\nKatze+cat\n"));
    form.KeyCommand(ID_BUTTONS_START);
    AnswerWith(form, QStringLiteral("dog"), QStringLiteral("Correct!"));
    form.KeyCommand(ID_BUTTONS_RESET);
    EXPECT_EQ(form.Text("questionEdit"), kBlank);
    EXPECT_EQ(form.Text("levelEdit"), QStringLiteral("1"));
    EXPECT_FALSE(form.Answer()->isEnabled());
    EXPECT_FALSE(form.Button()->isEnabled());
    EXPECT_TRUE(form.Enabled(ID_BUTTONS_START));
    EXPECT_TRUE(form.Enabled(ID_BUTTONS_OPTIONS));
}

}  // namespace

namespace {

// File > Open reruns the form's initial update, which shows the values as
// they stand and leaves the run alone; the new file is drilled from the next
// Start on.
TEST(DrillRun, FileOpenedDuringARunIsUsedFromTheNextStart) {
    ScratchFolder folder;
    StartedProgram form;
    form.KeyOpen(folder.Write(QStringLiteral("first.txt"), "Hund+dog\n"));
    form.KeyCommand(ID_BUTTONS_START);
    form.Type(QStringLiteral("do"));
    form.KeyOpen(folder.Write(QStringLiteral("second.txt"), "Katze+cat\n"));
    EXPECT_EQ(form.Text("questionEdit"), QStringLiteral("Hund"));
    EXPECT_EQ(form.Text("levelEdit"), QStringLiteral("1"));
    EXPECT_TRUE(form.Answer()->isEnabled());
    EXPECT_EQ(form.Focus(), form.Answer());
    const MessageSeen seen = AnswerEndingTheRun(form, QStringLiteral("g"));
    EXPECT_EQ(seen.formResult, QStringLiteral("Correct!"));

    form.KeyCommand(ID_BUTTONS_START);
    EXPECT_EQ(form.Text("questionEdit"), QStringLiteral("Katze"));
}

}  // namespace

}  // namespace drusk
