// The Options dialog as the form runs it: what it shows, its arrows, Reset,
// the ways to close it, and what OK changes in the next run.
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <functional>
#include <vector>

#include "templates/template_dialog.h"
#include "tests/support/modal_watch.h"
#include "tests/support/test_program.h"

namespace drusk {

namespace {

template <typename T>
T* In(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// What the dialog's controls show.
struct Shown {
    QString passMark, qsPerLevel;
    bool firstDirection = false, secondDirection = false, random = false;

    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
    *os << s.passMark.toStdString() << "/" << s.qsPerLevel.toStdString() << " dir "
        << s.firstDirection << s.secondDirection << " random " << s.random;
}

Shown Read(QWidget& dialog) {
    return {In<QSpinBox>(dialog, "passMarkSpin")->text(),
            In<QSpinBox>(dialog, "qsPerLevelSpin")->text(),
            In<QRadioButton>(dialog, "dir1To2Radio")->isChecked(),
            In<QRadioButton>(dialog, "dir2To1Radio")->isChecked(),
            In<QCheckBox>(dialog, "randomCheck")->isChecked()};
}

const Shown kDefaults{QStringLiteral("60"), QStringLiteral("10"), true, false, false};

void Click(QWidget& dialog, const char* name) {
    QWidget* widget = In<QWidget>(dialog, name);
    ASSERT_TRUE(widget->isEnabled()) << name;
    QTest::mouseClick(widget, Qt::LeftButton);
}

void Keys(QWidget* target, Qt::Key key, int count) {
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(target, key);
    }
}

// Clicks one of a spin box's arrows `count` times.
void ClickArrow(QSpinBox* spin, QStyle::SubControl arrow, int count) {
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame |
                         QStyle::SC_SpinBoxEditField;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = spin->hasFrame();
    const QRect rect = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin);
    for (int i = 0; i < count; ++i) {
        QTest::mouseClick(spin, Qt::LeftButton, {}, rect.center());
    }
}

// Waits until `dialog` is the application's active window. The offscreen
// platform reports a window shown as active at once but hands the activation
// to the application through the event queue; until then keys sent to "the
// focus" reach the window below.
bool WaitActive(QWidget& dialog) {
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; });
}

// Opens the Options dialog through the form's command and runs `drive` on it
// while it is open; `drive` must close it.
void WithOptions(TestProgram& form, const std::function<void(QDialog&)>& drive) {
    bool opened = false;
    modal_watch::Expect([&](QWidget& widget) {
        opened = true;
        auto* dialog = qobject_cast<QDialog*>(&widget);
        ASSERT_NE(dialog, nullptr);
        // Keys go to the focus of the active window, as from a keyboard.
        ASSERT_TRUE(WaitActive(*dialog));
        drive(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the test left the dialog open";
            dialog->reject();
        }
    });
    form.KeyCommand(ID_BUTTONS_OPTIONS);
    EXPECT_TRUE(opened);
}

Shown ShownAtOpening(TestProgram& form) {
    Shown shown;
    WithOptions(form, [&](QDialog& dialog) {
        shown = Read(dialog);
        dialog.reject();
    });
    return shown;
}

// Changes every control away from the defaults.
void ChangeEverything(QDialog& dialog) {
    Keys(In<QSpinBox>(dialog, "passMarkSpin"), Qt::Key_Up, 3);
    Keys(In<QSpinBox>(dialog, "qsPerLevelSpin"), Qt::Key_Down, 2);
    Click(dialog, "dir2To1Radio");
    Click(dialog, "randomCheck");
    ASSERT_EQ(Read(dialog), (Shown{QStringLiteral("63"), QStringLiteral("8"), false, true, true}));
}

TEST(Options, FirstOpeningShowsTheDefaultsWithOkFocused) {
    StartedProgram form;
    WithOptions(form, [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options"));
        EXPECT_EQ(dialog.parentWidget(), &form.Frame());
        EXPECT_EQ(dialog.focusWidget(), In<QWidget>(dialog, "okButton"));
        EXPECT_EQ(Read(dialog), kDefaults);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

// The button drawn as the default is the one Enter presses: the focused push
// button, else OK, also after the focus has passed over Reset and Cancel.
TEST(Options, TheDefaultCueFollowsWhatEnterPresses) {
    StartedProgram form;
    WithOptions(form, [&](QDialog& dialog) {
        auto* ok = In<QPushButton>(dialog, "okButton");
        auto* reset = In<QPushButton>(dialog, "resetButton");
        const auto drawnDefault = [&] {
            QStringList drawn;
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                if (button->isDefault()) {
                    drawn << button->text();
                }
            }
            return drawn.join(u',');
        };
        EXPECT_EQ(drawnDefault(), ok->text());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), reset);
        EXPECT_EQ(drawnDefault(), reset->text()) << "Enter presses the focused Reset";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // Cancel
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the pass mark
        EXPECT_EQ(drawnDefault(), ok->text()) << "Enter in a field presses OK";
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

struct StepCase : NamedCase {
    const char* spin;
    bool arrows;  // the mouse on the arrows, else the Up/Down keys
    bool up;
    int steps;  // from the default value
    const char* shown;
};

class OptionsStep : public testing::TestWithParam<StepCase> {};

// Both numbers step and wrap at the ends of their ranges; OK keeps the
// number for the next opening.
TEST_P(OptionsStep, WrapsAtTheEndsAndOkKeepsTheNumber) {
    const StepCase& c = GetParam();
    StartedProgram form;
    WithOptions(form, [&](QDialog& dialog) {
        auto* spin = In<QSpinBox>(dialog, c.spin);
        if (c.arrows) {
            ClickArrow(spin, c.up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, c.steps);
        } else {
            spin->setFocus();
            Keys(spin, c.up ? Qt::Key_Up : Qt::Key_Down, c.steps);
        }
        EXPECT_EQ(spin->text(), QLatin1String(c.shown));
        Click(dialog, "okButton");
    });
    WithOptions(form, [&](QDialog& dialog) {
        EXPECT_EQ(In<QSpinBox>(dialog, c.spin)->text(), QLatin1String(c.shown));
        dialog.reject();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Form, OptionsStep,
    testing::Values(StepCase{"PassMarkTo100", "passMarkSpin", false, true, 40, "100"},
                    StepCase{"PassMarkUpFrom100", "passMarkSpin", false, true, 41, "0"},
                    StepCase{"PassMarkDownFrom0", "passMarkSpin", false, false, 61, "100"},
                    StepCase{"PassMarkArrowUpFrom100", "passMarkSpin", true, true, 41, "0"},
                    StepCase{"QsTo1", "qsPerLevelSpin", false, false, 9, "1"},
                    StepCase{"QsUpFrom30", "qsPerLevelSpin", false, true, 21, "1"},
                    StepCase{"QsDownFrom1", "qsPerLevelSpin", false, false, 10, "30"},
                    StepCase{"QsArrowDownFrom1", "qsPerLevelSpin", true, false, 10, "30"}),
    CaseName());

// The number fields take no typing, deleting or pasting; only the arrows
// and Reset change them.
TEST(Options, TypingIntoTheNumbersChangesNothing) {
    StartedProgram form;
    QApplication::clipboard()->setText(QStringLiteral("42"));
    WithOptions(form, [&](QDialog& dialog) {
        // Tab from OK over Reset and Cancel reaches the two number fields.
        for (const char* name : {"resetButton", "cancelButton", "passMarkSpin", "qsPerLevelSpin"}) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(dialog.focusWidget(), In<QWidget>(dialog, name));
            auto* spin = qobject_cast<QSpinBox*>(dialog.focusWidget());
            if (spin == nullptr) {
                continue;
            }
            QTest::keyClicks(spin, QStringLiteral("57"));
            QTest::keyClick(spin, Qt::Key_Backspace);
            QTest::keyClick(spin, Qt::Key_Delete);
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(spin, Qt::Key_X, Qt::ControlModifier);
            QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(spin, Qt::Key_Delete);
        }
        EXPECT_EQ(Read(dialog), kDefaults);
        Click(dialog, "okButton");
    });
    EXPECT_EQ(ShownAtOpening(form), kDefaults);
}

struct ResetCase : NamedCase {
    bool tickedAtOpening;
};

class OptionsReset : public testing::TestWithParam<ResetCase> {};

// Reset puts back 60, 10 and the first direction, and the box as it was
// when the dialog opened.
TEST_P(OptionsReset, RestoresDefaultsAndTheBoxAsOpened) {
    const ResetCase& c = GetParam();
    StartedProgram form;
    if (c.tickedAtOpening) {
        WithOptions(form, [&](QDialog& dialog) {
            Click(dialog, "randomCheck");
            Click(dialog, "okButton");
        });
    }
    WithOptions(form, [&](QDialog& dialog) {
        EXPECT_EQ(In<QCheckBox>(dialog, "randomCheck")->isChecked(), c.tickedAtOpening);
        Keys(In<QSpinBox>(dialog, "passMarkSpin"), Qt::Key_Down, 7);
        Keys(In<QSpinBox>(dialog, "qsPerLevelSpin"), Qt::Key_Up, 5);
        Click(dialog, "dir2To1Radio");
        Click(dialog, "randomCheck");
        Click(dialog, "resetButton");
        EXPECT_EQ(Read(dialog), (Shown{QStringLiteral("60"), QStringLiteral("10"), true, false,
                                       c.tickedAtOpening}));
        Click(dialog, "okButton");
    });
    EXPECT_EQ(ShownAtOpening(form),
              (Shown{QStringLiteral("60"), QStringLiteral("10"), true, false, c.tickedAtOpening}));
}

INSTANTIATE_TEST_SUITE_P(Form, OptionsReset,
                         testing::Values(ResetCase{"BoxUnticked", false},
                                         ResetCase{"BoxTicked", true}),
                         CaseName());

struct CancelCase : NamedCase {
    std::function<void(QDialog&)> close;
};

class OptionsCancel : public testing::TestWithParam<CancelCase> {};

// However the dialog is left without OK, the settings stay as they were.
TEST_P(OptionsCancel, KeepsTheOldValues) {
    StartedProgram form;
    WithOptions(form, [&](QDialog& dialog) {
        ChangeEverything(dialog);
        GetParam().close(dialog);
    });
    EXPECT_EQ(ShownAtOpening(form), kDefaults);
}

INSTANTIATE_TEST_SUITE_P(Form, OptionsCancel,
                         testing::Values(CancelCase{"CancelButton",
                                                    [](QDialog& d) { Click(d, "cancelButton"); }},
                                         CancelCase{"Escape",
                                                    [](QDialog& d) {
                                                        QTest::keyClick(d.focusWidget(),
                                                                        Qt::Key_Escape);
                                                        EXPECT_FALSE(d.isVisible());
                                                    }},
                                         CancelCase{"CloseButton", [](QDialog& d) { d.close(); }}),
                         CaseName());

struct NextRunCase : NamedCase {
    bool secondDirection;
    bool random;
    int qsPerLevel;
    const char* firstQuestion;
    const char* firstAnswer;
    const char* secondQuestion;
    const char* commentsAfterFirst;
};

class OptionsNextRun : public testing::TestWithParam<NextRunCase> {};

// OK hands the choices to the engine; the next run uses them. A fresh
// program's shuffle of ten questions asks them in the order 4, 1, 6, 8, 3,
// 9, 10, 2, 7, 5.
TEST_P(OptionsNextRun, OkChangesTheNextRun) {
    const NextRunCase& c = GetParam();
    QByteArray file;
    for (int i = 1; i <= 10; ++i) {
        file += "w" + QByteArray::number(i) + "+m" + QByteArray::number(i) + "\n";
    }
    ScratchFolder folder;
    StartedProgram form;
    form.KeyOpen(folder.Write(QStringLiteral("ten.txt"), file));
    WithOptions(form, [&](QDialog& dialog) {
        if (c.secondDirection) {
            Click(dialog, "dir2To1Radio");
        }
        if (c.random) {
            Click(dialog, "randomCheck");
        }
        auto* qs = In<QSpinBox>(dialog, "qsPerLevelSpin");
        Keys(qs, c.qsPerLevel < 10 ? Qt::Key_Down : Qt::Key_Up, std::abs(10 - c.qsPerLevel));
        // Enter on the focused OK button.
        In<QWidget>(dialog, "okButton")->setFocus();
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    form.KeyCommand(ID_BUTTONS_START);
    EXPECT_EQ(form.Text("questionEdit"), QLatin1String(c.firstQuestion));
    form.Type(QLatin1String(c.firstAnswer));
    form.Enter();
    EXPECT_EQ(form.Text("resultEdit"), QStringLiteral("Correct!"));
    EXPECT_EQ(form.Text("commentsEdit"), QLatin1String(c.commentsAfterFirst));
    form.Enter();
    EXPECT_EQ(form.Text("questionEdit"), QLatin1String(c.secondQuestion));
}

INSTANTIATE_TEST_SUITE_P(
    Form, OptionsNextRun,
    testing::Values(NextRunCase{"Defaults", false, false, 10, "w1", "m1", "w2", "   "},
                    NextRunCase{"SecondDirection", true, false, 10, "m1", "w1", "m2", "   "},
                    NextRunCase{"RandomOrder", false, true, 10, "w4", "m4", "w1", "   "},
                    NextRunCase{"SecondDirectionRandom", true, true, 10, "m4", "w4", "m1", "   "},
                    NextRunCase{"OneQuestionPerLevel", false, false, 1, "w1", "m1", "w2",
                                "You passed! Try the next level...."}),
    CaseName());

// The name of the dialog's control that has the keyboard focus (a spin box
// when its inner field has it).
QString FocusedControl(QDialog& dialog) {
    const std::vector<QWidget*>& controls =
        static_cast<CTemplateDialog&>(dialog).Controls().widgets;
    QWidget* focus = QApplication::focusWidget();
    while (focus != nullptr &&
           std::find(controls.begin(), controls.end(), focus) == controls.end()) {
        focus = focus->parentWidget();
    }
    return focus != nullptr ? focus->objectName() : QStringLiteral("<none>");
}

// A key pressed in the dialog, as from the keyboard: to its focus widget.
void Press(QDialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_TRUE(WaitActive(dialog));
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// One key and what the dialog shows after it.
struct KeyStep {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* focus;  // the control that has the focus afterwards
    Shown shown;
};

struct NavigationCase : NamedCase {
    bool secondSelectedAtOpening;
    const char* start;  // the control focused before the first key
    std::vector<KeyStep> steps;
};

class OptionsKeyboard : public testing::TestWithParam<NavigationCase> {};

const Shown kSecond{QStringLiteral("60"), QStringLiteral("10"), false, true, false};
const Shown kTicked{QStringLiteral("60"), QStringLiteral("10"), true, false, true};
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

// Tab and Shift+Tab visit every tab stop in template order, both radio
// buttons included whichever is selected, and select nothing; the arrows run
// through the direction group (both radio buttons and the check box) with
// wrap, selecting a radio button they reach and never toggling the box;
// Space selects or toggles. What the keys chose is what OK hands back.
TEST_P(OptionsKeyboard, MovesAsTheTemplateSays) {
    const NavigationCase& c = GetParam();
    StartedProgram form;
    if (c.secondSelectedAtOpening) {
        WithOptions(form, [&](QDialog& dialog) {
            Click(dialog, "dir2To1Radio");
            Click(dialog, "okButton");
        });
    }
    Shown last;
    WithOptions(form, [&](QDialog& dialog) {
        In<QWidget>(dialog, c.start)->setFocus(Qt::OtherFocusReason);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const KeyStep& step = c.steps[i];
            Press(dialog, step.key, step.modifiers);
            ASSERT_TRUE(dialog.isVisible()) << "step " << i;
            EXPECT_EQ(FocusedControl(dialog), QLatin1String(step.focus)) << "step " << i;
            EXPECT_EQ(Read(dialog), step.shown) << "step " << i;
        }
        last = Read(dialog);
        Click(dialog, "okButton");
    });
    EXPECT_EQ(ShownAtOpening(form), last);
}

INSTANTIATE_TEST_SUITE_P(
    Form, OptionsKeyboard,
    testing::Values(
        NavigationCase{"TabThroughEveryStop",
                       false,
                       "okButton",
                       {{Qt::Key_Tab, kNone, "resetButton", kDefaults},
                        {Qt::Key_Tab, kNone, "cancelButton", kDefaults},
                        {Qt::Key_Tab, kNone, "passMarkSpin", kDefaults},
                        {Qt::Key_Tab, kNone, "qsPerLevelSpin", kDefaults},
                        {Qt::Key_Tab, kNone, "dir1To2Radio", kDefaults},
                        {Qt::Key_Tab, kNone, "dir2To1Radio", kDefaults},
                        {Qt::Key_Tab, kNone, "randomCheck", kDefaults},
                        {Qt::Key_Tab, kNone, "okButton", kDefaults}}},
        NavigationCase{"TabVisitsTheUnselectedFirstRadio",
                       true,
                       "qsPerLevelSpin",
                       {{Qt::Key_Tab, kNone, "dir1To2Radio", kSecond},
                        {Qt::Key_Tab, kNone, "dir2To1Radio", kSecond},
                        {Qt::Key_Tab, kNone, "randomCheck", kSecond}}},
        NavigationCase{"ShiftTabBackThroughEveryStop",
                       false,
                       "okButton",
                       {{Qt::Key_Tab, Qt::ShiftModifier, "randomCheck", kDefaults},
                        {Qt::Key_Tab, Qt::ShiftModifier, "dir2To1Radio", kDefaults},
                        {Qt::Key_Tab, Qt::ShiftModifier, "dir1To2Radio", kDefaults},
                        {Qt::Key_Tab, Qt::ShiftModifier, "qsPerLevelSpin", kDefaults},
                        {Qt::Key_Tab, Qt::ShiftModifier, "passMarkSpin", kDefaults},
                        {Qt::Key_Tab, Qt::ShiftModifier, "cancelButton", kDefaults},
                        {Qt::Key_Tab, Qt::ShiftModifier, "resetButton", kDefaults},
                        {Qt::Key_Tab, Qt::ShiftModifier, "okButton", kDefaults}}},
        NavigationCase{"BacktabKeyFromTheSecondRadio",
                       true,
                       "dir2To1Radio",
                       {{Qt::Key_Backtab, Qt::ShiftModifier, "dir1To2Radio", kSecond},
                        {Qt::Key_Backtab, Qt::ShiftModifier, "qsPerLevelSpin", kSecond}}},
        NavigationCase{"DownThroughTheGroupAndRound",
                       false,
                       "dir1To2Radio",
                       {{Qt::Key_Down, kNone, "dir2To1Radio", kSecond},
                        {Qt::Key_Down, kNone, "randomCheck", kSecond},
                        {Qt::Key_Down, kNone, "dir1To2Radio", kDefaults}}},
        NavigationCase{"UpWrapsToTheCheckBox",
                       false,
                       "dir1To2Radio",
                       {{Qt::Key_Up, kNone, "randomCheck", kDefaults},
                        {Qt::Key_Up, kNone, "dir2To1Radio", kSecond},
                        {Qt::Key_Up, kNone, "dir1To2Radio", kDefaults}}},
        NavigationCase{"RightAndLeftLikeDownAndUp",
                       false,
                       "randomCheck",
                       {{Qt::Key_Right, kNone, "dir1To2Radio", kDefaults},
                        {Qt::Key_Right, kNone, "dir2To1Radio", kSecond},
                        {Qt::Key_Left, kNone, "dir1To2Radio", kDefaults}}},
        NavigationCase{"SpaceSelectsTheRadioTabReached",
                       false,
                       "dir1To2Radio",
                       {{Qt::Key_Tab, kNone, "dir2To1Radio", kDefaults},
                        {Qt::Key_Space, kNone, "dir2To1Radio", kSecond}}},
        NavigationCase{"SpaceTogglesTheBox",
                       false,
                       "dir1To2Radio",
                       {{Qt::Key_Down, kNone, "dir2To1Radio", kSecond},
                        {Qt::Key_Down, kNone, "randomCheck", kSecond},
                        {Qt::Key_Space, kNone, "randomCheck",
                         Shown{QStringLiteral("60"), QStringLiteral("10"), false, true, true}},
                        {Qt::Key_Down, kNone, "dir1To2Radio", kTicked},
                        {Qt::Key_Up, kNone, "randomCheck", kTicked},
                        {Qt::Key_Space, kNone, "randomCheck", kDefaults}}}),
    CaseName());

// Enter anywhere but on another push button presses the default OK button:
// the dialog closes and keeps what was chosen.
TEST(Options, EnterInTheGroupOrANumberPressesOk) {
    for (const char* start : {"dir2To1Radio", "passMarkSpin"}) {
        StartedProgram form;
        WithOptions(form, [&](QDialog& dialog) {
            In<QWidget>(dialog, "dir2To1Radio")->setFocus(Qt::OtherFocusReason);
            Press(dialog, Qt::Key_Space);
            In<QWidget>(dialog, start)->setFocus(Qt::OtherFocusReason);
            Press(dialog, Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible()) << start;
            if (dialog.isVisible()) {
                dialog.reject();
            }
        });
        EXPECT_EQ(ShownAtOpening(form), kSecond) << start;
    }
}

// Settings change only between runs.
TEST(Options, GreyedAndIgnoredDuringARun) {
    ScratchFolder folder;
    StartedProgram form;
    form.KeyOpen(folder.Write(QStringLiteral("v.txt"), "Hund+dog\n"));
    form.KeyCommand(ID_BUTTONS_START);
    EXPECT_FALSE(form.Enabled(ID_BUTTONS_OPTIONS));
    form.PressAccelerator(ID_BUTTONS_OPTIONS);  // Ctrl+P: nothing opens
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(form.Focus(), form.Answer());
    form.KeyCommand(ID_BUTTONS_RESET);
    EXPECT_TRUE(form.Enabled(ID_BUTTONS_OPTIONS));
}

}  // namespace

}  // namespace drusk
