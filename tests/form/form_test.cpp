// The drill form on its own: the state at start, colours, the keyboard, and
// texts that are long or not Latin.
#include <QInputMethodEvent>
#include <QTest>

#include "form_harness.h"

namespace {

TEST(DrillForm, StartsIdleWithEmptyFieldsAndAllCommandsEnabled) {
    FormHarness form;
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
    FormHarness form;
    form.Command(ID_BUTTONS_START);
    EXPECT_EQ(form.Text("commentsEdit"), QStringLiteral("Open a file."));
    EXPECT_EQ(form.Text("questionEdit"), QString());
    EXPECT_EQ(form.Text("levelEdit"), QStringLiteral("0"));
    EXPECT_FALSE(form.Answer()->isEnabled());
    EXPECT_TRUE(form.Enabled(ID_BUTTONS_START));
    EXPECT_TRUE(form.Enabled(ID_BUTTONS_OPTIONS));
}

// Enter in the answer field presses OK/Next only while the button is enabled.
TEST(DrillForm, EnterDoesNothingWhileTheButtonIsDisabled) {
    FormHarness form;
    form.View().EnableAnswer(true);
    form.View().FocusAnswer();
    ASSERT_EQ(form.Focus(), form.Answer());
    form.Type(QStringLiteral("dog"));
    form.Enter();
    EXPECT_EQ(form.Text("resultEdit"), QString());
    EXPECT_EQ(form.Button()->text(), QStringLiteral("OK"));
    EXPECT_EQ(form.Answer()->text(), QStringLiteral("dog"));
}

TEST(DrillForm, EscapeDoesNothing) {
    FormHarness form;
    VocabFolder folder;
    form.Open(folder.Write(QStringLiteral("v.txt"), "Hund+dog\n"));
    form.Command(ID_BUTTONS_START);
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
    FormHarness form;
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
