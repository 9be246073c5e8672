// What a screen reader finds in the window, asked in-process the way the
// accessibility bridge asks: names, roles, states and key bindings of the
// form's fields, the toolbar's buttons and the Options dialog's controls, and
// the event that tells of a verdict.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "modal_watch.h"
#include "test_program.h"

namespace drusk {

namespace {

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(accessible, nullptr);
    return accessible;
}

QString NameOf(QObject* object) {
    QAccessibleInterface* accessible = Accessible(object);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

struct FieldCase : NamedCase {
    const char* object;
    QAccessible::Role role;
    const char* accessibleName;
    bool readOnly;
};

class FormField : public testing::TestWithParam<FieldCase> {};

// Every field is named after the label the form shows for it.
TEST_P(FormField, IsNamedAfterItsLabel) {
    const FieldCase& c = GetParam();
    StartedProgram form;
    QWidget* field = form.Field<QWidget>(c.object);
    QAccessibleInterface* accessible = Accessible(field);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QLatin1String(c.accessibleName));
    EXPECT_EQ(accessible->role(), c.role);
    EXPECT_EQ(accessible->state().readOnly, c.readOnly);
}

INSTANTIATE_TEST_SUITE_P(
    Form, FormField,
    testing::Values(
        FieldCase{"Question", "questionEdit", QAccessible::EditableText, "Question", true},
        FieldCase{"Answer", "answerEdit", QAccessible::EditableText, "Your Answer", false},
        FieldCase{"Result", "resultEdit", QAccessible::EditableText, "Result", true},
        FieldCase{"Comments", "commentsEdit", QAccessible::EditableText, "Comments", true},
        FieldCase{"Score", "scoreEdit", QAccessible::EditableText, "Score", true},
        FieldCase{"Level", "levelEdit", QAccessible::EditableText, "Level", true},
        FieldCase{"OkNext", "okNextButton", QAccessible::Button, "OK", false}),
    CaseName());

// The button's name is what it shows: "Next" once an answer is judged.
TEST(FormAccessibility, TheButtonIsNamedAfterItsLabel) {
    StartedProgram form;
    ScratchFolder folder;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\nKatze+cat\n"));
    form.KeyCommand(ID_BUTTONS_START);
    form.Type(QStringLiteral("dog"));
    form.Enter();
    EXPECT_EQ(NameOf(form.Button()), QStringLiteral("Next"));
    EXPECT_FALSE(Accessible(form.Button())->state().disabled);
    form.Enter();
    EXPECT_EQ(NameOf(form.Button()), QStringLiteral("OK"));
}

struct ToolButtonCase : NamedCase {
    int id;
    const char* accessibleName;
    const char* keyBinding;
};

class ToolbarButton : public testing::TestWithParam<ToolButtonCase> {};

// A toolbar button is named like its tooltip, without any shortcut glued to
// it; the command's shortcut is the button's key binding.
TEST_P(ToolbarButton, IsNamedAndBoundToItsShortcut) {
    const ToolButtonCase& c = GetParam();
    StartedProgram form;
    QWidget* button = form.Frame().ToolBar()->widgetForAction(form.Frame().Action(c.id));
    ASSERT_NE(qobject_cast<QToolButton*>(button), nullptr);
    QAccessibleInterface* accessible = Accessible(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QLatin1String(c.accessibleName));
    EXPECT_EQ(accessible->text(QAccessible::Accelerator), QLatin1String(c.keyBinding));
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList(QLatin1String(c.keyBinding)));
}

INSTANTIATE_TEST_SUITE_P(
    Toolbar, ToolbarButton,
    testing::Values(ToolButtonCase{"Open", ID_FILE_OPEN, "Open", "Ctrl+O"},
                    ToolButtonCase{"Start", ID_BUTTONS_START, "Start", "Ctrl+S"},
                    ToolButtonCase{"Reset", ID_BUTTONS_RESET, "Reset", "Ctrl+R"},
                    ToolButtonCase{"Options", ID_BUTTONS_OPTIONS, "Options", "Ctrl+P"},
                    ToolButtonCase{"About", ID_APP_ABOUT, "About", "Ctrl+A"}),
    CaseName());

// Pressing a button through its accessible action runs the command, and a
// greyed command reads as disabled.
TEST(ToolbarAccessibility, PressRunsTheCommandAndGreyedReadsDisabled) {
    StartedProgram form;
    ScratchFolder folder;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\n"));
    QToolBar* bar = form.Frame().ToolBar();
    QAccessibleInterface* start =
        Accessible(bar->widgetForAction(form.Frame().Action(ID_BUTTONS_START)));
    ASSERT_NE(start, nullptr);
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form.Text("questionEdit"), QStringLiteral("Hund"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(start->state().disabled);
}

// Turns the accessibility bridge on for one test and keeps the events it is
// given, as a screen reader's bridge would receive them.
class EventRecorder {
public:
    EventRecorder() {
        s_events.clear();
        s_texts.clear();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        m_previous = QAccessible::installUpdateHandler(&EventRecorder::Keep);
    }
    ~EventRecorder() {
        QAccessible::installUpdateHandler(m_previous);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }

    // The value changes reported for `object`, with the value each carried.
    QStringList ValueChanges(QObject* object) const {
        QStringList values;
        for (const auto& [source, value] : s_events) {
            if (source == object) {
                values << value;
            }
        }
        return values;
    }

    // How many text changes were reported for `object`.
    int TextChanges(QObject* object) const {
        return static_cast<int>(std::count(s_texts.begin(), s_texts.end(), object));
    }

private:
    static void Keep(QAccessibleEvent* event) {
        switch (event->type()) {
            case QAccessible::ValueChanged:
                s_events.emplace_back(
                    event->object(),
                    static_cast<QAccessibleValueChangeEvent*>(event)->value().toString());
                break;
            case QAccessible::TextInserted:
            case QAccessible::TextRemoved:
            case QAccessible::TextUpdated:
                s_texts.push_back(event->object());
                break;
            default:
                break;
        }
    }

    static inline std::vector<std::pair<QObject*, QString>> s_events;
    static inline std::vector<QObject*> s_texts;
    QAccessible::UpdateHandler m_previous = nullptr;
};

// The verdict is reported as the Result field's new value while the focus
// stays on the button, so it is heard without moving there.
TEST(FormAccessibility, TheVerdictIsReportedOnTheResultField) {
    StartedProgram form;
    ScratchFolder folder;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\nKatze+cat\n"));
    form.KeyCommand(ID_BUTTONS_START);
    QLineEdit* result = form.Field("resultEdit");
    EventRecorder events;
    form.Type(QStringLiteral("dog"));
    form.Enter();
    EXPECT_EQ(events.ValueChanges(result), QStringList{QStringLiteral("Correct!")});
    form.Enter();  // Next clears the verdict
    form.Type(QStringLiteral("dog"));
    form.Enter();
    EXPECT_EQ(events.ValueChanges(result),
              QStringList({QStringLiteral("Correct!"), QStringLiteral("   "),
                           QStringLiteral("Incorrect!")}));
    EXPECT_EQ(form.Focus(), form.Button());
}

// A press rewrites only the fields whose text changes: a screen reader is
// told of the verdict, not of a question, level or score shown again as it was.
TEST(FormAccessibility, OnlyChangedFieldsReportTextChanges) {
    StartedProgram form;
    ScratchFolder folder;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\nKatze+cat\n"));
    form.KeyCommand(ID_BUTTONS_START);
    EventRecorder events;
    form.Type(QStringLiteral("cow"));
    form.Enter();
    ASSERT_EQ(form.Text("resultEdit"), QStringLiteral("Incorrect!"));
    EXPECT_GT(events.TextChanges(form.Field("resultEdit")), 0);
    EXPECT_GT(events.TextChanges(form.Field("commentsEdit")), 0);
    for (const char* name : {"questionEdit", "levelEdit", "scoreEdit"}) {
        EXPECT_EQ(events.TextChanges(form.Field(name)), 0) << name;
    }
}

// The number fields are named after their group boxes; the radio buttons
// and the check box by their own texts.
TEST(OptionsAccessibility, EveryControlIsNamed) {
    StartedProgram form;
    std::vector<std::pair<QString, QAccessible::Role>> seen;
    modal_watch::Expect([&](QWidget& dialog) {
        for (const char* name : {"passMarkSpin", "qsPerLevelSpin", "dir1To2Radio", "dir2To1Radio",
                                 "randomCheck", "okButton", "resetButton", "cancelButton"}) {
            QWidget* control = dialog.findChild<QWidget*>(QLatin1String(name));
            ASSERT_NE(control, nullptr) << name;
            QAccessibleInterface* accessible = Accessible(control);
            ASSERT_NE(accessible, nullptr) << name;
            seen.emplace_back(accessible->text(QAccessible::Name), accessible->role());
        }
        dialog.close();
    });
    form.KeyCommand(ID_BUTTONS_OPTIONS);
    const std::vector<std::pair<QString, QAccessible::Role>> expected = {
        {QStringLiteral("Pass Mark %"), QAccessible::SpinBox},
        {QStringLiteral("Qs per Level"), QAccessible::SpinBox},
        {QStringLiteral("Language 1 -> Language 2"), QAccessible::RadioButton},
        {QStringLiteral("Language 2 -> Language 1"), QAccessible::RadioButton},
        {QStringLiteral("Random word order"), QAccessible::CheckBox},
        {QStringLiteral("OK"), QAccessible::Button},
        {QStringLiteral("Reset"), QAccessible::Button},
        {QStringLiteral("Cancel"), QAccessible::Button},
    };
    EXPECT_EQ(seen, expected);
}

}  // namespace

}  // namespace drusk
