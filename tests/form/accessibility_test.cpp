// What a screen reader finds in the window, asked in-process the way the
// accessibility bridge asks: names, roles, states and key bindings of the
// form's fields, the toolbar's buttons and the Options dialog's controls, and
// the events that tell a screen reader of each step of a drill.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "form/about_dlg.h"
#include "tests/support/modal_watch.h"
#include "tests/support/test_program.h"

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
// given, as a screen reader's bridge would receive them. What a screen reader
// speaks for an event is read at the moment the event is sent: the focused
// widget's name and description, a notification's role and name.
class EventRecorder {
public:
    struct Heard {
        QAccessible::Event type;
        QObject* object;
        QString name;
        QString description;
        QAccessible::Role role;
    };

    EventRecorder() {
        s_events.clear();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        m_previous = QAccessible::installUpdateHandler(&EventRecorder::Keep);
    }
    ~EventRecorder() {
        QAccessible::installUpdateHandler(m_previous);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }

    // What has been sent since the last Take(), then forgets it.
    std::vector<Heard> Take() { return std::exchange(s_events, {}); }

    // "name | description" of each focus event, and "notification: name" of
    // each notification shown, in the order they were sent.
    static QStringList Spoken(const std::vector<Heard>& events) {
        QStringList spoken;
        for (const Heard& event : events) {
            if (event.type == QAccessible::Focus) {
                spoken << event.name + QStringLiteral(" | ") + event.description;
            } else if (event.type == QAccessible::ObjectShow &&
                       event.role == QAccessible::Notification) {
                spoken << QStringLiteral("notification: ") + event.name;
            }
        }
        return spoken;
    }

    // How many events of `type` were sent for `object`.
    static int Count(const std::vector<Heard>& events, QObject* object,
                     std::initializer_list<QAccessible::Event> types) {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Heard& e) {
            return e.object == object &&
                   std::find(types.begin(), types.end(), e.type) != types.end();
        }));
    }

private:
    static void Keep(QAccessibleEvent* event) {
        QAccessibleInterface* accessible = event->accessibleInterface();
        s_events.push_back(
            {event->type(), event->object(),
             accessible != nullptr ? accessible->text(QAccessible::Name) : QString(),
             accessible != nullptr ? accessible->text(QAccessible::Description) : QString(),
             accessible != nullptr ? accessible->role() : QAccessible::NoRole});
    }

    static inline std::vector<Heard> s_events;
    QAccessible::UpdateHandler m_previous = nullptr;
};

// Sets the questions per level through the Options dialog.
void SetQuestionsPerLevel(TestProgram& form, int count) {
    modal_watch::Expect([count](QWidget& dialog) {
        dialog.findChild<QSpinBox*>(QStringLiteral("qsPerLevelSpin"))->setValue(count);
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    form.KeyCommand(ID_BUTTONS_OPTIONS);
}

struct HeardStep {
    const char* typed;  // typed before Enter; nullptr: Ctrl+S instead of Enter
    QStringList spoken;
};

struct HeardRunCase : NamedCase {
    const char* file;
    int questionsPerLevel;
    std::vector<HeardStep> steps;
};

class HeardRun : public testing::TestWithParam<HeardRunCase> {};

// Each step is heard once, in one go, from the widget the focus moves to:
// the question (and the level when it changed) with the answer field, the
// verdict, the comments and the score with the button. The focus goes
// straight there, never through an unnamed widget, and no field's text
// shown again as it was sends an event.
TEST_P(HeardRun, EachStepIsHeardWhereTheFocusGoes) {
    const HeardRunCase& c = GetParam();
    StartedProgram form;
    ScratchFolder folder;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), c.file));
    if (c.questionsPerLevel != 10) {
        SetQuestionsPerLevel(form, c.questionsPerLevel);
    }
    form.Focus();  // the frame active again, its focus settled
    QCoreApplication::processEvents();
    const std::vector<const char*> fields = {"questionEdit", "resultEdit", "commentsEdit",
                                             "levelEdit", "scoreEdit"};
    EventRecorder recorder;
    for (const HeardStep& step : c.steps) {
        if (step.typed != nullptr) {
            form.Type(QLatin1String(step.typed));
        }
        QStringList before;
        for (const char* name : fields) {
            before << form.Text(name);
        }
        recorder.Take();
        if (step.typed == nullptr) {
            form.KeyCommand(ID_BUTTONS_START);
        } else {
            form.Enter();
        }
        const std::vector<EventRecorder::Heard> events = recorder.Take();
        const std::string label = step.typed != nullptr ? step.typed : "Ctrl+S";
        EXPECT_EQ(EventRecorder::Spoken(events).join(u'\n'), step.spoken.join(u'\n')) << label;
        // A screen reader takes a text or caret change on a widget that has
        // the focus by the time it looks as the focus arriving, and then
        // says nothing of the focus event itself: none may come first.
        for (auto focus = events.begin(); focus != events.end(); ++focus) {
            if (focus->type != QAccessible::Focus) {
                continue;
            }
            EXPECT_EQ(EventRecorder::Count({events.begin(), focus}, focus->object,
                                           {QAccessible::TextInserted, QAccessible::TextRemoved,
                                            QAccessible::TextUpdated, QAccessible::TextCaretMoved}),
                      0)
                << "text events before the focus on " << focus->name.toStdString() << " after "
                << label;
        }
        // A check rewrites nothing it leaves as it was (Next clears every
        // text before the question is shown, the same one too).
        const bool check = step.typed != nullptr && *step.typed != '\0';
        for (std::size_t i = 0; check && i < fields.size(); ++i) {
            if (form.Text(fields[i]) == before[static_cast<qsizetype>(i)]) {
                EXPECT_EQ(EventRecorder::Count(
                              events, form.Field(fields[i]),
                              {QAccessible::DescriptionChanged, QAccessible::TextInserted,
                               QAccessible::TextRemoved, QAccessible::TextUpdated}),
                          0)
                    << fields[i] << " unchanged after " << label;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Form, HeardRun,
    testing::Values(
        HeardRunCase{"RightAndWrong",
                     "Hund+dog\nKatze+cat\nHaus+house\n",
                     10,
                     {{nullptr, {"Your Answer | Question: Hund. Level 1"}},
                      {"dog", {"Next | Correct! Score 100"}},
                      {"", {"Your Answer | Question: Katze"}},
                      {"cats", {"Next | Incorrect! The correct answer is: cat. Score 50"}},
                      {"", {"Your Answer | Question: Haus"}}}},
        HeardRunCase{"TheSameQuestionAgain",
                     "Hund+dog\n",
                     10,
                     {{nullptr, {"Your Answer | Question: Hund. Level 1"}},
                      {"cow", {"Next | Incorrect! The correct answer is: dog. Score 0"}},
                      {"", {"Your Answer | Question: Hund"}}}},
        HeardRunCase{"NextLevel",
                     "Hund+dog\nKatze+cat\n",
                     1,
                     {{nullptr, {"Your Answer | Question: Hund. Level 1"}},
                      {"dog", {"Next | Correct! You passed! Try the next level.... Score 100"}},
                      {"", {"Your Answer | Question: Katze. Level 2"}}}}),
    CaseName());

// Clicking OK leaves the focus on the button it is already on: the verdict
// comes as a notification, since a screen reader does not speak a changed
// description of the focused widget (Qt's bridge sends no text with it).
TEST(FormAccessibility, AVerdictWhereTheFocusStaysIsANotification) {
    StartedProgram form;
    ScratchFolder folder;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\nKatze+cat\n"));
    form.KeyCommand(ID_BUTTONS_START);
    form.Type(QStringLiteral("dog"));
    form.Button()->setFocus();
    EventRecorder recorder;
    form.Button()->click();
    EXPECT_EQ(EventRecorder::Spoken(recorder.Take()).join(u'\n'),
              QStringLiteral("notification: Correct! Score 100"));
    EXPECT_EQ(form.Focus(), form.Button());
}

struct NoticeCase : NamedCase {
    const char* file;  // nullptr: no file opened
    const char* notice;
};

class StartNotice : public testing::TestWithParam<NoticeCase> {};

// A Start that finds nothing to ask leaves the focus where it was; what
// Comments then says is a notification.
TEST_P(StartNotice, IsANotification) {
    const NoticeCase& c = GetParam();
    StartedProgram form;
    ScratchFolder folder;
    if (c.file != nullptr) {
        form.KeyOpen(folder.Write(QStringLiteral("v.txt"), c.file));
    }
    QWidget* focus = form.Focus();
    EventRecorder recorder;
    form.KeyCommand(ID_BUTTONS_START);
    EXPECT_EQ(EventRecorder::Spoken(recorder.Take()).join(u'\n'),
              QStringLiteral("notification: ") + QLatin1String(c.notice));
    EXPECT_EQ(form.Focus(), focus);
}

INSTANTIATE_TEST_SUITE_P(
    Form, StartNotice,
    testing::Values(
        NoticeCase{"NoFile", nullptr, "Open a file."},
        NoticeCase{"EmptyFile", "",
                   "FILE ERROR !  See the 'Read_Me' file for possible causes.  PRESS RESET !"},
        NoticeCase{"NoPlusSign", "Hund dog\n",
                   "No questions found! Every line needs a plus sign (+) between its two sides.  "
                   "PRESS RESET !"}),
    CaseName());

struct EndCase : NamedCase {
    const char* file;
    std::vector<const char*> answers;
    const char* texts;  // the dialog's lines
    const char* told;   // the last verdict and score, told on the dialog's OK button
};

class EndDialogHeard : public testing::TestWithParam<EndCase> {};

// An end dialog is an alert, so a screen reader reads every line of it; the
// verdict and score of the answer that ended the run come with its OK button,
// where the focus goes (whatever is told between the press and the dialog is
// dropped). After it the focus rests on the named form, and nothing the run
// shows after its end is told again.
TEST_P(EndDialogHeard, IsAnAlertWithTheLastVerdict) {
    const EndCase& c = GetParam();
    StartedProgram form;
    ScratchFolder folder;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), c.file));
    form.KeyCommand(ID_BUTTONS_START);
    for (std::size_t i = 0; i + 1 < c.answers.size(); ++i) {
        form.AnswerWith(QLatin1String(c.answers[i]));
        form.Enter();
    }
    QAccessible::Role role = QAccessible::NoRole;
    QString okDescription;
    QString texts;
    modal_watch::Expect([&](QWidget& dialog) {
        role = Accessible(&dialog)->role();
        okDescription = Accessible(dialog.findChild<QPushButton*>(QStringLiteral("okButton")))
                            ->text(QAccessible::Description);
        texts = modal_watch::TextsOf(dialog);
        static_cast<QDialog&>(dialog).accept();
    });
    EventRecorder recorder;
    form.AnswerWith(QLatin1String(c.answers.back()));
    QCoreApplication::processEvents();
    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_EQ(texts, QLatin1String(c.texts));
    EXPECT_EQ(okDescription, QLatin1String(c.told));
    QWidget* focus = form.Focus();
    EXPECT_EQ(NameOf(focus), QStringLiteral("Drill form"));
    for (const EventRecorder::Heard& event : recorder.Take()) {
        EXPECT_FALSE(event.type == QAccessible::ObjectShow &&
                     event.role == QAccessible::Notification)
            << event.name.toStdString();
        if (event.type == QAccessible::Focus) {
            EXPECT_FALSE(event.name.isEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Form, EndDialogHeard,
    testing::Values(EndCase{"Mastered",
                            "Hund+dog\n",
                            {"dog"},
                            "Congratulations!\nYou have mastered everything in the file!\nOK",
                            "Correct! Score 100"},
                    EndCase{"Failed",
                            "Hund+dog\n",
                            {"cow", "dog"},
                            "You failed...\n...so try again!\nOK",
                            "Correct! Score 50"}),
    CaseName());

// Reset during a run leaves the focus on the named form, by way of nothing
// else.
TEST(FormAccessibility, ResetRestsTheFocusOnTheNamedForm) {
    StartedProgram form;
    ScratchFolder folder;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\n"));
    form.KeyCommand(ID_BUTTONS_START);
    EventRecorder recorder;
    form.KeyCommand(ID_BUTTONS_RESET);
    // Described by what to do next.
    EXPECT_EQ(EventRecorder::Spoken(recorder.Take()).join(u'\n'),
              QStringLiteral("Drill form | Press Start (Ctrl+S) to begin"));
    EXPECT_FALSE(form.Answer()->isEnabled());
    EXPECT_FALSE(form.Button()->isEnabled());
}

// A command that does nothing says why, where the focus is.
struct RefusalCase : NamedCase {
    const char* file;  // opened first; nullptr: none
    bool start;        // Start pressed before the command
    int id;            // the command pressed by its accelerator
    const char* told;
};

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, IsToldInAFewWords) {
    const RefusalCase& c = GetParam();
    StartedProgram form;
    ScratchFolder folder;
    if (c.file != nullptr) {
        form.KeyOpen(folder.Write(QStringLiteral("v.txt"), c.file));
    }
    if (c.start) {
        form.KeyCommand(ID_BUTTONS_START);
    }
    QWidget* focus = form.Focus();
    EventRecorder recorder;
    form.PressAccelerator(c.id);
    EXPECT_EQ(EventRecorder::Spoken(recorder.Take()).join(u'\n'),
              QStringLiteral("notification: ") + QLatin1String(c.told));
    EXPECT_EQ(form.Focus(), focus);
}

INSTANTIATE_TEST_SUITE_P(
    Form, Refusal,
    testing::Values(
        RefusalCase{"StartDuringARun", "Hund+dog\n", true, ID_BUTTONS_START,
                    "Start: not during a run"},
        RefusalCase{"OptionsDuringARun", "Hund+dog\n", true, ID_BUTTONS_OPTIONS,
                    "Options: not during a run"},
        RefusalCase{"StartAfterAFileError", "", true, ID_BUTTONS_START, "Start: not during a run"},
        RefusalCase{"ResetWithNoFile", nullptr, false, ID_BUTTONS_RESET, "Reset: no run to end"},
        RefusalCase{"ResetAfterOpenAFile", nullptr, true, ID_BUTTONS_RESET, "Reset: no run to end"},
        RefusalCase{"ResetIdle", "Hund+dog\n", false, ID_BUTTONS_RESET, "Reset: no run to end"},
        // Not refused, but silent otherwise: the run ends with the focus where it was.
        RefusalCase{"ResetAfterAFileError", "", true, ID_BUTTONS_RESET,
                    "Press Start (Ctrl+S) to begin"},
        RefusalCase{"ResetAfterNoQuestions", "Hund dog\n", true, ID_BUTTONS_RESET,
                    "Press Start (Ctrl+S) to begin"}),
    CaseName());

// Tab where it finds no other control tells again what the focus told: the
// verdict after a check, what to do next between runs.
struct TabAgainCase : NamedCase {
    const char* answer;  // typed and checked; nullptr: no run
    bool backwards;
    const char* told;
};

class TabAgain : public testing::TestWithParam<TabAgainCase> {};

TEST_P(TabAgain, RepeatsWhatTheFocusTold) {
    const TabAgainCase& c = GetParam();
    StartedProgram form;
    ScratchFolder folder;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\nKatze+cat\n"));
    if (c.answer != nullptr) {
        form.KeyCommand(ID_BUTTONS_START);
    }
    EventRecorder recorder;
    if (c.answer != nullptr) {
        form.Type(QLatin1String(c.answer));
        form.Enter();
        recorder.Take();
    }
    QWidget* focus = form.Focus();
    QTest::keyClick(focus, c.backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    c.backwards ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(EventRecorder::Spoken(recorder.Take()).join(u'\n'),
              QStringLiteral("notification: ") + QLatin1String(c.told));
    EXPECT_EQ(form.Focus(), focus);
}

INSTANTIATE_TEST_SUITE_P(
    Form, TabAgain,
    testing::Values(TabAgainCase{"AfterAMiss", "cats", false,
                                 "Incorrect! The correct answer is: dog. Score 0"},
                    TabAgainCase{"BackAfterAMiss", "cats", true,
                                 "Incorrect! The correct answer is: dog. Score 0"},
                    TabAgainCase{"AfterAHit", "dog", false, "Correct! Score 100"},
                    TabAgainCase{"Idle", nullptr, false, "Press Start (Ctrl+S) to begin"}),
    CaseName());

// Screen readers read every line of an alert as it opens; of a dialog, only
// the longer ones ("Freeware" and the e-mail and homepage rows were skipped).
TEST(FormAccessibility, TheAboutBoxIsReadWholeAsItOpens) {
    EventRecorder recorder;
    CAboutDlg about(nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&about);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::AlertMessage);
}

// The idle form shows and says what to do next, beside the Parts' texts: in
// the blank Question field, and as the field's and the form's description.
TEST(FormAccessibility, TheIdleFormHintsAtTheNextStep) {
    StartedProgram form;
    auto* hint = form.View().findChild<QLabel*>(QStringLiteral("idleHint"));
    ASSERT_NE(hint, nullptr);
    QLineEdit* question = form.Field("questionEdit");
    QWidget* area = form.Frame().centralWidget();
    const auto hinted = [&](const QString& text) {
        EXPECT_EQ(hint->isVisible(), !text.isEmpty()) << text.toStdString();
        if (!text.isEmpty()) {
            EXPECT_EQ(hint->text(), text);
            EXPECT_EQ(question->accessibleDescription(), text);
        }
        EXPECT_EQ(area->accessibleDescription(), text);
    };
    hinted(QStringLiteral("Open a file (Ctrl+O)"));
    ScratchFolder folder;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\n"));
    hinted(QStringLiteral("Press Start (Ctrl+S) to begin"));
    form.KeyCommand(ID_BUTTONS_START);
    hinted(QString());
    EXPECT_EQ(question->accessibleDescription(), QString());
    form.KeyCommand(ID_BUTTONS_RESET);
    hinted(QStringLiteral("Press Start (Ctrl+S) to begin"));
    EXPECT_EQ(question->text(), QStringLiteral("   ")) << "the Parts' blank stays as it is";
}

// With no screen reader listening nothing is gathered or described, and the
// focus moves as the engine moves it.
TEST(FormAccessibility, NothingIsToldWhileNoScreenReaderListens) {
    ASSERT_FALSE(QAccessible::isActive());
    StartedProgram form;
    ScratchFolder folder;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\nKatze+cat\n"));
    form.KeyCommand(ID_BUTTONS_START);
    EXPECT_EQ(form.Focus(), form.Answer());
    form.AnswerWith(QStringLiteral("cow"));
    EXPECT_EQ(form.Focus(), form.Button());
    EXPECT_EQ(form.Answer()->accessibleDescription(), QString());
    EXPECT_EQ(form.Button()->accessibleDescription(), QString());
    EXPECT_EQ(form.View().findChild<QWidget*>(QStringLiteral("screenReaderNotice")), nullptr);
}

// The form's pixels after `file` is started and `typed` answered, with or
// without a screen reader listening.
QImage FormAfter(const char* file, const char* typed, bool listening) {
    StartedProgram form;
    ScratchFolder folder;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), file));
    std::optional<EventRecorder> recorder;
    if (listening) {
        recorder.emplace();
    }
    form.KeyCommand(ID_BUTTONS_START);
    if (typed != nullptr) {
        form.AnswerWith(QLatin1String(typed));
    }
    QCoreApplication::processEvents();
    return form.View().grab().toImage();
}

// What is told to a screen reader shows nowhere: the form looks the same
// with one listening, after a notification and after a check.
TEST(FormAccessibility, TheFormLooksTheSameWithAScreenReader) {
    for (const auto& [file, typed] : {std::pair<const char*, const char*>{"Hund dog\n", nullptr},
                                      {"Hund+dog\nKatze+cat\n", "cow"}}) {
        EXPECT_EQ(FormAfter(file, typed, true), FormAfter(file, typed, false)) << file;
    }
}

// A press rewrites only the fields whose text changes: a screen reader is
// told of the verdict, not of a question, level or score shown again as it was.
TEST(FormAccessibility, OnlyChangedFieldsReportTextChanges) {
    StartedProgram form;
    ScratchFolder folder;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\nKatze+cat\n"));
    form.KeyCommand(ID_BUTTONS_START);
    EventRecorder recorder;
    form.Type(QStringLiteral("cow"));
    form.Enter();
    ASSERT_EQ(form.Text("resultEdit"), QStringLiteral("Incorrect!"));
    const std::vector<EventRecorder::Heard> events = recorder.Take();
    const auto texts = {QAccessible::TextInserted, QAccessible::TextRemoved,
                        QAccessible::TextUpdated};
    EXPECT_GT(EventRecorder::Count(events, form.Field("resultEdit"), texts), 0);
    EXPECT_GT(EventRecorder::Count(events, form.Field("commentsEdit"), texts), 0);
    for (const char* name : {"questionEdit", "levelEdit", "scoreEdit"}) {
        EXPECT_EQ(EventRecorder::Count(events, form.Field(name), texts), 0) << name;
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

// The direction's radio buttons are labelled by the group box drawn around
// them, so a screen reader names the group; they still read and act as radio
// buttons. The check box below them is in no such group.
TEST(OptionsAccessibility, TheDirectionGroupIsNamed) {
    StartedProgram form;
    modal_watch::Expect([&](QWidget& dialog) {
        for (const char* name : {"dir1To2Radio", "dir2To1Radio"}) {
            QAccessibleInterface* radio =
                Accessible(dialog.findChild<QWidget*>(QLatin1String(name)));
            ASSERT_NE(radio, nullptr) << name;
            const auto labels = radio->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1) << name;
            EXPECT_EQ(labels[0].first->role(), QAccessible::Grouping);
            EXPECT_EQ(labels[0].first->text(QAccessible::Name),
                      QStringLiteral("Language (Questions -> Answers)"));
            EXPECT_TRUE(radio->state().checkable) << name;
        }
        QAccessibleInterface* second = Accessible(dialog.findChild<QWidget*>("dir2To1Radio"));
        EXPECT_FALSE(second->state().checked);
        second->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(second->state().checked);
        EXPECT_FALSE(Accessible(dialog.findChild<QWidget*>("dir1To2Radio"))->state().checked);
        EXPECT_TRUE(Accessible(dialog.findChild<QWidget*>("randomCheck"))
                        ->relations(QAccessible::Label)
                        .isEmpty());
        static_cast<QDialog&>(dialog).reject();
    });
    form.KeyCommand(ID_BUTTONS_OPTIONS);
}

}  // namespace

}  // namespace drusk
