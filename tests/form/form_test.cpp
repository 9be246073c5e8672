// The drill form on its own: the state at start, colours, the keyboard, and
// texts that are long or not Latin.
#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

#include "engine/answer_match.h"
#include "engine/drill_texts.h"
#include "tests/support/modal_watch.h"
#include "tests/support/test_program.h"

namespace drusk {

namespace {

TEST(DrillForm, StartsIdleWithEmptyFieldsAndAllCommandsEnabled) {
    StartedProgram form;
    for (const char* field : {"questionEdit", "resultEdit", "commentsEdit", "answerEdit"}) {
        EXPECT_EQ(form.Text(field), QString()) << field;
    }
    EXPECT_EQ(form.Text("levelEdit"), QStringLiteral("0"));
    EXPECT_EQ(form.Text("scoreEdit"), QStringLiteral("0"));
    EXPECT_FALSE(form.Answer()->isEnabled());
    EXPECT_FALSE(form.Button()->isEnabled());
    EXPECT_EQ(form.Button()->text(), QStringLiteral("OK"));
    for (int id : {ID_BUTTONS_START, ID_BUTTONS_RESET, ID_BUTTONS_OPTIONS}) {
        EXPECT_TRUE(form.Enabled(id)) << id;
    }
}

TEST(DrillForm, StartWithoutFileOnlyAsksForOne) {
    StartedProgram form;
    form.KeyCommand(ID_BUTTONS_START);
    EXPECT_EQ(form.Text("commentsEdit"), QStringLiteral("Open a file."));
    EXPECT_EQ(form.Text("questionEdit"), QString());
    EXPECT_EQ(form.Text("levelEdit"), QStringLiteral("0"));
    EXPECT_FALSE(form.Answer()->isEnabled());
    EXPECT_TRUE(form.Enabled(ID_BUTTONS_START));
    EXPECT_TRUE(form.Enabled(ID_BUTTONS_OPTIONS));
}

// Enter in the answer field presses OK/Next only while the button is enabled.
TEST(DrillForm, EnterDoesNothingWhileTheButtonIsDisabled) {
    StartedProgram form;
    form.View().EnableAnswer(true);
    form.View().FocusAnswer();
    ASSERT_EQ(form.Focus(), form.Answer());
    form.Type(QStringLiteral("dog"));
    form.Enter();
    EXPECT_EQ(form.Text("resultEdit"), QString());
    EXPECT_EQ(form.Button()->text(), QStringLiteral("OK"));
    EXPECT_EQ(form.Answer()->text(), QStringLiteral("dog"));
}

struct ReadOnlyFieldCase : NamedCase {
    const char* field;
};

class EnterInReadOnlyField : public testing::TestWithParam<ReadOnlyFieldCase> {};

// A learner who clicked into a read-only field (to read a long text) still
// presses OK/Next with Enter, as from the answer field; nothing happens
// while the button is disabled.
TEST_P(EnterInReadOnlyField, PressesOkNextWhileItIsEnabled) {
    StartedProgram form;
    QLineEdit* field = form.Field(GetParam().field);
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_EQ(form.Focus(), field);
    form.Enter();
    EXPECT_EQ(form.Text("commentsEdit"), QString());

    ScratchFolder folder;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\nKatze+cat\n"));
    form.KeyCommand(ID_BUTTONS_START);
    form.Type(QStringLiteral("dog"));
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_EQ(form.Focus(), field);
    form.Enter();
    EXPECT_EQ(form.Text("resultEdit"), QStringLiteral("Correct!"));
    EXPECT_EQ(form.Button()->text(), QStringLiteral("Next"));
    QTest::mouseClick(field, Qt::LeftButton);
    form.Enter();
    EXPECT_EQ(form.Text("questionEdit"), QStringLiteral("Katze"));
    EXPECT_EQ(form.Focus(), form.Answer());
}

INSTANTIATE_TEST_SUITE_P(Form, EnterInReadOnlyField,
                         testing::Values(ReadOnlyFieldCase{"Question", "questionEdit"},
                                         ReadOnlyFieldCase{"Result", "resultEdit"},
                                         ReadOnlyFieldCase{"Comments", "commentsEdit"},
                                         ReadOnlyFieldCase{"Level", "levelEdit"},
                                         ReadOnlyFieldCase{"Score", "scoreEdit"}),
                         CaseName());

struct CommandCase : NamedCase {
    bool duringRun;
    int id;
    bool enabled;          // what the update handler answers
    const char* dialog;    // the title of the dialog the command opens, if any
    const char* question;  // the Question field afterwards
};

class FormCommand : public testing::TestWithParam<CommandCase> {};

// The form runs a command exactly when its update handler shows it enabled,
// even when the command reaches the form without the frame's update pass.
TEST_P(FormCommand, RunsExactlyWhenShownEnabled) {
    const CommandCase& c = GetParam();
    ScratchFolder folder;
    StartedProgram form;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\nKatze+cat\n"));
    if (c.duringRun) {
        form.KeyCommand(ID_BUTTONS_START);
        form.Type(QStringLiteral("do"));
    }
    CCmdUI state(c.id);
    ASSERT_TRUE(form.View().OnUpdateCmdUI(state));
    EXPECT_EQ(state.m_enabled, c.enabled);
    QString title;
    if (*c.dialog != '\0') {
        modal_watch::Expect(modal_watch::Record(&title));
    }
    EXPECT_TRUE(form.View().OnCmdMsg(c.id));
    EXPECT_EQ(title, QLatin1String(c.dialog));
    EXPECT_EQ(form.Text("questionEdit"), QLatin1String(c.question));
    EXPECT_EQ(modal_watch::Pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Form, FormCommand,
    testing::Values(CommandCase{"StartIdle", false, ID_BUTTONS_START, true, "", "Hund"},
                    CommandCase{"StartDuringARun", true, ID_BUTTONS_START, false, "", "Hund"},
                    CommandCase{"ResetDuringARun", true, ID_BUTTONS_RESET, true, "", "   "},
                    CommandCase{"OptionsIdle", false, ID_BUTTONS_OPTIONS, true, "Options", ""},
                    CommandCase{"OptionsDuringARun", true, ID_BUTTONS_OPTIONS, false, "", "Hund"}),
    CaseName());

// Commands of the frame and the application pass the form by.
TEST(DrillForm, LeavesOtherCommandsToTheRestOfTheRoute) {
    StartedProgram form;
    for (int id : {ID_FILE_OPEN, ID_APP_ABOUT, ID_VIEW_TOOLBAR}) {
        CCmdUI state(id);
        EXPECT_FALSE(form.View().OnUpdateCmdUI(state)) << id;
        EXPECT_FALSE(state.m_answered) << id;
        EXPECT_FALSE(form.View().OnCmdMsg(id)) << id;
    }
}

struct FormTabCase : NamedCase {
    const char* from;  // the field clicked into, or the answer field
    bool backwards;
    const char* to;
};

class FormTab : public testing::TestWithParam<FormTabCase> {};

// Tab and Shift+Tab keep to the form's two tab stops in template order
// (OK/Next, then the answer field), also from a read-only field clicked
// into: they go on to the tab stop after or before it in the template.
TEST_P(FormTab, MovesBetweenTheFormsTabStops) {
    const FormTabCase& c = GetParam();
    ScratchFolder folder;
    StartedProgram form;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\n"));
    form.KeyCommand(ID_BUTTONS_START);
    form.Type(QStringLiteral("d"));
    QWidget* from = form.Field<QWidget>(c.from);
    if (from == form.Button()) {
        from->setFocus(Qt::OtherFocusReason);  // a click would press it
    } else if (from != form.Answer()) {
        QTest::mouseClick(from, Qt::LeftButton);
    }
    ASSERT_EQ(form.Focus(), from);
    QTest::keyClick(form.Focus(), Qt::Key_Tab, c.backwards ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(form.Focus(), form.Field<QWidget>(c.to));
    EXPECT_EQ(form.Answer()->text(), QStringLiteral("d"));
}

INSTANTIATE_TEST_SUITE_P(
    Form, FormTab,
    testing::Values(FormTabCase{"AnswerToButton", "answerEdit", false, "okNextButton"},
                    FormTabCase{"AnswerBackToButton", "answerEdit", true, "okNextButton"},
                    FormTabCase{"ButtonToAnswer", "okNextButton", false, "answerEdit"},
                    FormTabCase{"QuestionToAnswer", "questionEdit", false, "answerEdit"},
                    FormTabCase{"QuestionBackToButton", "questionEdit", true, "okNextButton"},
                    FormTabCase{"CommentsWrapsToButton", "commentsEdit", false, "okNextButton"},
                    FormTabCase{"ResultBackToAnswer", "resultEdit", true, "answerEdit"}),
    CaseName());

TEST(DrillForm, EscapeDoesNothing) {
    StartedProgram form;
    ScratchFolder folder;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\n"));
    form.KeyCommand(ID_BUTTONS_START);
    form.Type(QStringLiteral("do"));
    QTest::keyClick(form.Focus(), Qt::Key_Escape);
    EXPECT_TRUE(form.Frame().isVisible());
    EXPECT_EQ(form.Focus(), form.Answer());
    EXPECT_EQ(form.Answer()->text(), QStringLiteral("do"));
    EXPECT_EQ(form.Text("questionEdit"), QStringLiteral("Hund"));
}

QColor PixelAt(QWidget& widget, QPoint inside) {
    return widget.grab().toImage().pixelColor(inside);
}

// Light blue wherever nothing can be typed; the enabled answer field keeps
// the system's edit colour.
TEST(DrillForm, FieldsThatTakeNoTypingAreLightBlue) {
    const QColor blue(140, 160, 245);
    StartedProgram form;
    const QColor editColour = QLineEdit().palette().color(QPalette::Active, QPalette::Base);
    ASSERT_NE(editColour, blue);
    CDrusk2View& view = form.View();
    const QPoint gap(2, 2);  // the form's corner, outside every control
    EXPECT_EQ(PixelAt(view, gap), blue) << "form";
    for (const char* name : {"questionEdit", "resultEdit", "commentsEdit", "answerEdit"}) {
        // Right end of the field: no text there.
        QRect box = form.Field<QWidget>(name)->geometry();
        EXPECT_EQ(PixelAt(view, QPoint(box.right() - 6, box.center().y())), blue) << name;
    }
    view.EnableAnswer(true);
    const QRect answer = form.Answer()->geometry();
    EXPECT_EQ(PixelAt(view, QPoint(answer.right() - 6, answer.center().y())), editColour);
    view.EnableAnswer(false);
    EXPECT_EQ(PixelAt(view, QPoint(answer.right() - 6, answer.center().y())), blue);
}

}  // namespace

namespace {

struct JudgeCase : NamedCase {
    QByteArray line;  // UTF-8
    QString question;
    QString typed;
    QString result;
    QString comments;
    // A 199-byte line is followed by an empty piece, which ends the
    // vocabulary: its correct answer masters the file.
    bool mastered = false;
};

class JudgedText : public testing::TestWithParam<JudgeCase> {};

// Texts cross between the form and the engine as bytes of the system's code
// page (UTF-8 here): a Japanese or a 198-byte side is shown whole and
// judged byte for byte.
TEST_P(JudgedText, IsShownAndJudgedWhole) {
    const JudgeCase& c = GetParam();
    ScratchFolder folder;
    StartedProgram form;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), c.line + "\nnext+line\n"));
    form.KeyCommand(ID_BUTTONS_START);
    EXPECT_EQ(form.Text("questionEdit"), c.question);
    ASSERT_EQ(form.Focus(), form.Answer());
    form.TypeText(c.typed);
    EXPECT_EQ(form.Answer()->text(), c.typed);
    QString result, comments;
    const auto readJudgement = [&] {
        result = form.Text("resultEdit");
        // A comment too long for its field is whole in its tooltip.
        QLineEdit* field = form.Field("commentsEdit");
        comments = field->toolTip().isEmpty() ? field->text() : field->toolTip();
    };
    if (c.mastered) {
        modal_watch::Expect([&](QWidget& dialog) {
            readJudgement();
            EXPECT_TRUE(modal_watch::TextsOf(dialog).contains(QStringLiteral("Congratulations!")));
            dialog.close();
        });
    }
    form.Enter();
    if (!c.mastered) {
        readJudgement();
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(comments, c.comments);
}

const QString kCorrect = QStringLiteral("Correct!");
const QString kIncorrect = QStringLiteral("Incorrect!");
const QString kBlank = QString::fromUtf8(kBlankText);
const QString kLong(198, QLatin1Char('x'));
const QString kLongJapanese(66, QChar(0x8A9E));  // 66 x "語": 198 bytes

INSTANTIATE_TEST_SUITE_P(
    Form, JudgedText,
    testing::Values(
        JudgeCase{"JapaneseQuestion", "犬+dog", QStringLiteral("犬"), QStringLiteral("dog"),
                  kCorrect, kBlank},
        JudgeCase{"JapaneseAnswer", "dog+犬は白い", QStringLiteral("dog"),
                  QStringLiteral("犬は白い"), kCorrect, kBlank},
        JudgeCase{"JapaneseMissed", "dog+犬は白い", QStringLiteral("dog"), QStringLiteral("犬"),
                  kIncorrect, QStringLiteral("The correct answer is: 犬は白い")},
        JudgeCase{"LongQuestion", kLong.toUtf8() + "+", kLong, QString(), kCorrect, kBlank, true},
        JudgeCase{"LongAnswer", "+" + kLong.toUtf8(), QString(), kLong, kCorrect, kBlank, true},
        JudgeCase{"LongJapaneseAnswer", "+" + kLongJapanese.toUtf8(), QString(), kLongJapanese,
                  kCorrect, kBlank, true},
        JudgeCase{"LongAnswerMissed", "+" + kLong.toUtf8(), QString(), kLong.left(197), kIncorrect,
                  QStringLiteral("The correct answer is: ") + kLong}),
    CaseName());

struct LimitCase : NamedCase {
    QString before;  // already in the field, cursor at its start when `atStart`
    bool atStart;
    QString typed;
    QString kept;
    bool pasted = false;  // `typed` comes from the clipboard, in one piece
};

class AnswerLimit : public testing::TestWithParam<LimitCase> {};

// The answer field never holds more bytes than the engine can take; what
// does not fit is dropped from the end of the piece just typed or pasted.
TEST_P(AnswerLimit, HoldsAtMostTheEnginesLimit) {
    const LimitCase& c = GetParam();
    StartedProgram form;
    form.View().EnableAnswer(true);
    form.View().FocusAnswer();
    form.TypeText(c.before);
    if (c.atStart) {
        QTest::keyClick(form.Answer(), Qt::Key_Home);
    }
    if (c.pasted) {
        QApplication::clipboard()->setText(c.typed);
        QTest::keyClick(form.Answer(), Qt::Key_V, Qt::ControlModifier);
    } else {
        form.TypeText(c.typed);
    }
    EXPECT_EQ(form.Answer()->text(), c.kept);
    const QByteArray kept = form.Answer()->text().toUtf8();
    EXPECT_LE(AnswerBytes(std::string_view(kept.constData(), kept.size())),
              std::size_t{CDrusk2View::kMaxAnswerBytes});
    EXPECT_EQ(form.View().GetAnswerText(), form.Answer()->text().toStdString());
}

// The field's limit, in bytes of UTF-8, and texts that fill it.
constexpr int kMax = CDrusk2View::kMaxAnswerBytes;
QString Xs(int count) {
    return QString(count, QLatin1Char('x'));
}
const QString kGo(1, QChar(0x8A9E));                                        // "語": 3 bytes
const QString kThumbWithTone = QString::fromUcs4(U"\U0001F44D\U0001F3FD");  // 8 bytes
// The syllable U+D55C as its three jamo: 9 bytes typed, 3 composed.
const QString kHanJamo = QString::fromUcs4(U"\u1112\u1161\u11AB");

INSTANTIATE_TEST_SUITE_P(
    Form, AnswerLimit,
    testing::Values(
        LimitCase{"TypedLatin", QString(), false, Xs(kMax + 51), Xs(kMax)},
        LimitCase{"OneMoreKeyWhenFull", Xs(kMax), false, QStringLiteral("y"), Xs(kMax)},
        LimitCase{"JapaneseAtCharacterBoundary", QString(), false, kGo.repeated(kMax / 3 + 4),
                  kGo.repeated(kMax / 3)},
        LimitCase{"TextAfterTheCursorKept", QStringLiteral("ab"), true, kGo.repeated(kMax / 3 + 4),
                  kGo.repeated((kMax - 2) / 3) + QStringLiteral("ab")},
        LimitCase{"SurrogatePairKeptWhole", Xs(kMax - 2), false, QString::fromUcs4(U"\U0001F600"),
                  Xs(kMax - 2)},
        // e + combining acute: 3 bytes, of which only the e fits.
        LimitCase{"CombiningSequenceKeptWhole", Xs(kMax - 2), false, QStringLiteral("ae\u0301"),
                  Xs(kMax - 2) + QStringLiteral("a")},
        // A mark that would join the full field's last letter is
        // refused; the letter stays.
        LimitCase{"CombiningMarkTypedOnAFullField", Xs(kMax - 1) + QStringLiteral("e"), false,
                  QStringLiteral("\u0301"), Xs(kMax - 1) + QStringLiteral("e")},
        // Thumbs up with a skin tone: 8 bytes, of which only the
        // thumb fits.
        LimitCase{"EmojiWithModifierKeptWhole", Xs(kMax - 7), false, kThumbWithTone, Xs(kMax - 7)},
        // A flag is two regional indicators, 4 bytes each.
        LimitCase{"FlagKeptWhole", Xs(kMax - 6), false, QString::fromUcs4(U"\U0001F1EF\U0001F1F5"),
                  Xs(kMax - 6)},
        LimitCase{"LongPasteCutOnce", QStringLiteral("ab"), true, kGo.repeated(64 * 1024),
                  kGo.repeated((kMax - 2) / 3) + QStringLiteral("ab"), true},
        // Hangul typed as jamo counts composed: 95 syllables take 855 bytes
        // as typed and 285 as judged.
        LimitCase{"JamoCountedComposed", QString(), false, kHanJamo.repeated(95),
                  kHanJamo.repeated(95)},
        LimitCase{"JamoCutAtTheComposedLimit", QString(), false, kHanJamo.repeated(kMax / 3 + 3),
                  kHanJamo.repeated(kMax / 3)},
        LimitCase{"LongEmojiPasteCutAtAGrapheme", QString(), false,
                  kThumbWithTone.repeated(16 * 1024), kThumbWithTone.repeated(kMax / 8), true}),
    CaseName());

}  // namespace

namespace {

struct ClipCase : NamedCase {
    DisplayValues values;  // UTF-8
    const char* field;
    bool clipped;  // the text is wider than the field
};

QString FieldText(const ClipCase& c) {
    const std::string& text = std::string(c.field) == "questionEdit" ? c.values.question
                              : std::string(c.field) == "resultEdit" ? c.values.result
                                                                     : c.values.comments;
    return QString::fromStdString(text);
}

class ClippedField : public testing::TestWithParam<ClipCase> {};

// A text wider than its field shows from its start, and its whole is the
// field's tooltip and accessible description; a text that fits has neither.
TEST_P(ClippedField, OffersItsWholeTextWhenCut) {
    const ClipCase& c = GetParam();
    StartedProgram form;
    form.View().Refresh(c.values);
    QLineEdit* field = form.Field(c.field);
    const QString text = FieldText(c);
    ASSERT_EQ(field->text(), text);
    EXPECT_EQ(field->cursorPosition(), 0) << "the start of the text is in view";
    const QString whole = c.clipped ? text : QString();
    EXPECT_EQ(field->toolTip(), whole);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Description), whole);

    // The same field with a short text again: nothing left over.
    form.View().Refresh(DisplayValues{"dog", "Correct!", "   ", 1, 100, DrillText::kCorrect,
                                      DrillText::kBlank, ""});
    EXPECT_EQ(field->toolTip(), QString());
    EXPECT_EQ(accessible->text(QAccessible::Description), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Form, ClippedField,
    testing::Values(
        ClipCase{"FileError",
                 {"", "", kReadMeText, 0, 0, DrillText::kBlank, DrillText::kReadMe, ""},
                 "commentsEdit",
                 true},
        ClipCase{"NoQuestions",
                 {"", "", kNoQuestionsText, 0, 0, DrillText::kBlank, DrillText::kNoQuestions, ""},
                 "commentsEdit",
                 true},
        ClipCase{"ShortComment",
                 {"", "", kOpenAFileText, 0, 0, DrillText::kBlank, DrillText::kOpenAFile, ""},
                 "commentsEdit",
                 false},
        ClipCase{"LongQuestion",
                 {std::string(198, 'x'), "", "", 0, 0, DrillText::kBlank, DrillText::kBlank, ""},
                 "questionEdit",
                 true},
        ClipCase{"JapaneseQuestion",
                 {"犬は白い", "", "", 0, 0, DrillText::kBlank, DrillText::kBlank, ""},
                 "questionEdit",
                 false},
        ClipCase{"Verdict",
                 {"Hund", kIncorrectText, "", 0, 0, DrillText::kIncorrect, DrillText::kBlank, ""},
                 "resultEdit",
                 false}),
    CaseName());

}  // namespace

}  // namespace drusk
