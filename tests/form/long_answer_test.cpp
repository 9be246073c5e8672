// What the form shows of a correct answer too long for Comments, and the
// direction a mixed-direction side is shown in.
#include <QAccessible>
#include <QInputMethodEvent>
#include <QStyle>
#include <QTest>

#include "form/answer_excerpt.h"
#include "tests/support/test_program.h"

namespace drusk {

namespace {

const QString kIntro = QStringLiteral("The correct answer is: ");
const QChar kEllipsis(0x2026);

// The room a line edit leaves for its text.
int TextRoom(const QLineEdit& field) {
    const int frame = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field);
    return field.width() - 2 * frame - 4;
}

// Runs one question of `answer` (side 2 of a line "q+answer") and types
// `typed`; returns with the check shown.
void MissOnce(TestProgram& form, ScratchFolder& folder, const QString& answer,
              const QString& typed) {
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "q+" + answer.toUtf8() + "\nnext+one\n"));
    form.KeyCommand(ID_BUTTONS_START);
    ASSERT_EQ(form.Focus(), form.Answer());
    form.TypeText(typed);
    form.Enter();
    ASSERT_EQ(form.Text("resultEdit"), QStringLiteral("Incorrect!"));
}

struct ExcerptCase : NamedCase {
    QString answer;
    QString typed;
    QString mustShow;  // the part around the first difference
    bool cutBefore;    // an ellipsis stands for the answer's beginning
    bool cutAfter;     // ... and for its end
    QString marked;    // the answer's first differing character; empty: none
};

// The width of `widget` that is in view in the window, as far as the
// widgets around it clip it.
int WidthInView(const QWidget& widget) {
    return widget.visibleRegion().boundingRect().width();
}

class LongMiss : public testing::TestWithParam<ExcerptCase> {};

// After a miss, Comments shows the part of the correct answer where it first
// differs from what was typed, with a little before it, whole within the
// field; an ellipsis marks each end left out. The whole text stays the
// tooltip and the accessible description.
TEST_P(LongMiss, CommentsShowWhereTheAnswerDiffers) {
    const ExcerptCase& c = GetParam();
    ScratchFolder folder;
    StartedProgram form;
    MissOnce(form, folder, c.answer, c.typed);
    QLineEdit* comments = form.Field("commentsEdit");
    const QString shown = comments->text();
    const QString whole = kIntro + c.answer;
    SCOPED_TRACE(shown.toStdString());
    EXPECT_TRUE(shown.startsWith(kIntro));
    EXPECT_TRUE(shown.contains(c.mustShow));
    EXPECT_LE(comments->fontMetrics().horizontalAdvance(shown), TextRoom(*comments));
    EXPECT_EQ(shown.mid(kIntro.size()).startsWith(kEllipsis), c.cutBefore);
    EXPECT_EQ(shown.endsWith(kEllipsis), c.cutAfter);
    // Marked by a selection, which a screen reader reads as the selected text.
    EXPECT_EQ(comments->selectedText(), c.marked);
    EXPECT_EQ(comments->cursorPosition(), c.marked.isEmpty() ? 0 : comments->selectionStart());
    const bool cut = shown != whole;
    EXPECT_EQ(comments->toolTip(), cut ? whole : QString());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(comments);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Description), cut ? whole : QString());
}

const QString kTrain = QStringLiteral("I missed the train because my alarm did not go off!");
const QString kBus = QStringLiteral(
    "I missed the train because my alarm did not go off, so I ran to the bus stop in the rain "
    "and waited there for the next bus into town");
const QString kJapanese = QStringLiteral(
    "私は目覚まし時計が鳴らなかったので電車に乗り遅れてしまいましたが次の電車で行きます");

// A file may spell an accented letter as the letter and a combining accent;
// the answer is judged in NFC, and so is the difference found.
const QString kCafe = QString::fromUtf8(
    "please bring me a cafe\xCC\x81 and a croissant with butter and jam to the table by the "
    "window");

const ExcerptCase kExcerptCases[] = {
    ExcerptCase{"ShortAnswerWhole", QStringLiteral("dog"), QStringLiteral("cat"),
                QStringLiteral("dog"), false, false, QStringLiteral("d")},
    ExcerptCase{"DiffersInTheLastCharacter", kTrain,
                QStringLiteral("I missed the train because my alarm did not go off."),
                QStringLiteral("go off!"), true, false, QStringLiteral("!")},
    ExcerptCase{"DiffersInTheMiddle", kBus,
                QStringLiteral("I missed the train because my alarm did not go off, so I ran "
                               "to the bus stop in the snow"),
                QStringLiteral("the rain"), true, true, QStringLiteral("r")},
    ExcerptCase{"TypedTooLittle", kTrain, QStringLiteral("I missed the train"),
                QStringLiteral("the train because"), true, false, QStringLiteral(" ")},
    ExcerptCase{"DiffersAtTheStart", kTrain, QStringLiteral("You missed"),
                QStringLiteral("I missed"), false, true, QStringLiteral("I")},
    ExcerptCase{"TypedMore", kTrain, kTrain + QStringLiteral("!!"), QStringLiteral("go off!"), true,
                false, QString()},
    ExcerptCase{"JapaneseWithoutSpaces", kJapanese,
                kJapanese.left(kJapanese.size() - 3) + QStringLiteral("来ます"),
                QStringLiteral("電車で行きます"), true, false, QStringLiteral("き")},
    ExcerptCase{"DecomposedAccentTypedComposed", kCafe,
                QString::fromUtf8("please bring me a caf\xC3\xA9 and a croissant with butter "
                                  "and jam to the table by the door"),
                QStringLiteral("the window"), true, false, QStringLiteral("w")},
    ExcerptCase{"DecomposedAccentMissed", kCafe,
                QStringLiteral("please bring me a cafe and a croissant"),
                QString::fromUtf8("a cafe\xCC\x81"), true, true, QString::fromUtf8("e\xCC\x81")},
    ExcerptCase{"TypoBeforeTheAccent", kCafe, QStringLiteral("plaese bring me a"),
                QStringLiteral("please"), false, true, QStringLiteral("e")}};

INSTANTIATE_TEST_SUITE_P(Form, LongMiss, testing::ValuesIn(kExcerptCases), CaseName());

class LongMissOnASmallScreen : public testing::TestWithParam<ExcerptCase> {};

// Where only part of Comments is in view (a large scale on a small screen),
// the excerpt is fitted to that part, and the marked difference is in it.
TEST_P(LongMissOnASmallScreen, TheDifferenceIsInTheFieldsPartInView) {
    const ExcerptCase& c = GetParam();
    ScratchFolder folder;
    StartedProgram form;
    MissOnce(form, folder, c.answer, c.typed);
    QLineEdit* comments = form.Field("commentsEdit");
    const QString shown = comments->text();
    SCOPED_TRACE(shown.toStdString());
    EXPECT_TRUE(shown.startsWith(kIntro));
    EXPECT_EQ(comments->selectedText(), c.marked);
    const int hidden = comments->width() - WidthInView(*comments);
    EXPECT_LE(comments->fontMetrics().horizontalAdvance(shown), TextRoom(*comments) - hidden);
}

INSTANTIATE_TEST_SUITE_P(Form, LongMissOnASmallScreen, testing::ValuesIn(kExcerptCases),
                         CaseName());

// Where the cursor stands in `field` before the character at `position`.
int CursorX(QLineEdit& field, int position) {
    const int saved = field.cursorPosition();
    field.setCursorPosition(position);
    const int x = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    field.setCursorPosition(saved);
    return x;
}

// Whether `text`, shown in `field` from logical position `at`, runs from
// right to left: its first word stands to the right of its word `last`.
// Both are probed inside the word, where a cursor position is unambiguous.
bool RunsRightToLeft(QLineEdit& field, const QString& text, const QString& last, int at = 0) {
    const int inLast = at + static_cast<int>(text.lastIndexOf(last)) + 1;
    return CursorX(field, at + 1) > CursorX(field, inLast);
}

struct DirectionCase : NamedCase {
    QString side;  // asked and expected: the line is side+side
    QString sideLast;
    QString typed;  // begins in the other direction; a miss
    QString typedLast;
    bool rightToLeft;
};

class MixedDirection : public testing::TestWithParam<DirectionCase> {};

// The question, the typed answer and the correct answer in Comments are all
// laid out in the direction of the side's own first strong character, also
// where the typed answer begins in the other direction.
TEST_P(MixedDirection, SideTypedAndCorrectAnswerShareTheSidesDirection) {
    const DirectionCase& c = GetParam();
    ScratchFolder folder;
    StartedProgram form;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), (c.side + "+" + c.side + "\n").toUtf8()));
    form.KeyCommand(ID_BUTTONS_START);
    ASSERT_EQ(form.Text("questionEdit"), c.side);
    form.TypeText(c.typed);
    EXPECT_EQ(RunsRightToLeft(*form.Answer(), c.typed, c.typedLast), c.rightToLeft) << "typing";
    form.Enter();
    ASSERT_EQ(form.Text("resultEdit"), QStringLiteral("Incorrect!"));

    EXPECT_EQ(RunsRightToLeft(*form.Field("questionEdit"), c.side, c.sideLast), c.rightToLeft)
        << "question";
    EXPECT_EQ(RunsRightToLeft(*form.Answer(), c.typed, c.typedLast), c.rightToLeft) << "judged";
    EXPECT_EQ(form.View().GetAnswerText(), c.typed.toStdString());
    QLineEdit* comments = form.Field("commentsEdit");
    const QString shown = comments->text();
    const int start = static_cast<int>(shown.indexOf(c.side.left(2)));
    ASSERT_GE(start, 0) << shown.toStdString();
    EXPECT_EQ(RunsRightToLeft(*comments, c.side, c.sideLast, start), c.rightToLeft) << "comments";
    // The intro stays left to right before the answer.
    EXPECT_LT(CursorX(*comments, 1), CursorX(*comments, 5));
}

INSTANTIATE_TEST_SUITE_P(
    Form, MixedDirection,
    testing::Values(DirectionCase{"ArabicFirst", QStringLiteral("بيت كبير (big house), 2 rooms!"),
                                  QStringLiteral("rooms"), QStringLiteral("rooms بيت"),
                                  QStringLiteral("بيت"), true},
                    DirectionCase{"HebrewFirst", QStringLiteral("בית גדול (big house)"),
                                  QStringLiteral("house"), QStringLiteral("house בית"),
                                  QStringLiteral("בית"), true},
                    DirectionCase{"LatinFirst", QStringLiteral("big house (بيت كبير), 2 rooms"),
                                  QStringLiteral("rooms"), QStringLiteral("بيت rooms"),
                                  QStringLiteral("rooms"), false}),
    CaseName());

// Text-level rules of the excerpt: the difference found by character, a
// surrogate pair kept whole.
TEST(AnswerExcerpt, FindsTheFirstDifferenceByCharacter) {
    EXPECT_EQ(FirstDifference(QStringLiteral("dog"), QStringLiteral("dot")), 2);
    EXPECT_EQ(FirstDifference(QStringLiteral("dog"), QStringLiteral("dog!")), 3);
    EXPECT_EQ(FirstDifference(QStringLiteral("dog"), QString()), 0);
    const QString pair = QString::fromUcs4(U"a\U0001F600");
    const QString other = QString::fromUcs4(U"a\U0001F601");
    EXPECT_EQ(FirstDifference(pair, other), 1) << "the pair starts at 1";
}

TEST(AnswerExcerpt, FindsTheFirstDifferenceInComposedForm) {
    const QString decomposed = QString::fromUtf8("cafe\xCC\x81s");
    const QString composed = QString::fromUtf8("caf\xC3\xA9s");
    EXPECT_EQ(FirstDifference(decomposed, composed), decomposed.size());
    EXPECT_EQ(FirstDifference(composed, decomposed), composed.size());
    EXPECT_EQ(FirstDifference(decomposed, QString::fromUtf8("caf\xC3\xA9t")), 5)
        << "after the accented letter, not at its accent";
    EXPECT_EQ(FirstDifference(decomposed, QStringLiteral("cafes")), 3)
        << "the letter with its accent differs";
    EXPECT_EQ(CharacterLength(decomposed, 3), 2);
}

TEST(AnswerExcerpt, NeverSplitsASurrogatePair) {
    const QString answer = QString(40, QLatin1Char('x')) + QString::fromUcs4(U"\U0001F600") +
                           QString(40, QLatin1Char('y'));
    const QString typed = QString(40, QLatin1Char('x')) + QString::fromUcs4(U"\U0001F601");
    for (int room = 5; room < 60; ++room) {
        const QString shown =
            AnswerExcerpt(kIntro, answer, QString(), typed, [&](const QString& text) {
                return text.size() <= kIntro.size() + room;
            }).text;
        SCOPED_TRACE(room);
        EXPECT_TRUE(shown.contains(QString::fromUcs4(U"\U0001F600")));
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown[i].isHighSurrogate()) {
                ASSERT_TRUE(i + 1 < shown.size() && shown[i + 1].isLowSurrogate());
                ++i;
            } else {
                ASSERT_FALSE(shown[i].isLowSurrogate());
            }
        }
    }
}

}  // namespace

}  // namespace drusk
