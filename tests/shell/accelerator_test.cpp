// The five accelerators, typed while the answer field has the focus, and the
// commands greyed during a run.
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QToolBar>

#include "res/resource_ids.h"
#include "tests/support/test_program.h"

namespace drusk {

namespace {

// Runs a whole program through a question round and checks which commands the keyboard still
// reaches. The fixture writes a two-word file, starts the program on it, triggers Start and puts
// the focus in the answer field, so its tests begin in mid-run. Press types a Ctrl key into that
// field and counts how often a named action fires; Greyed reads an action's state and holds the
// toolbar button to it. Anything that opens a box takes the focus, so FocusAnswer comes before the
// next Press. The last test stands apart with a one-word file, whose run ends by an answer instead
// of by Reset.
class DuringARun : public testing::Test {
protected:
    void SetUp() override {
        const QString path = m_folder.Write("words.txt", "Hund+dog\nKatze+cat\n");
        m_run = std::make_unique<TestProgram>(QStringList{path});
        ASSERT_TRUE(m_run->Start());
        m_run->Activate();
        m_run->Trigger("ID_BUTTONS_START");
        m_answer = Frame().View()->findChild<QLineEdit*>(QStringLiteral("answerEdit"));
        ASSERT_NE(m_answer, nullptr);
        ASSERT_TRUE(m_answer->isEnabled());
        FocusAnswer();
    }

    CMainFrame& Frame() { return m_run->Frame(); }

    void FocusAnswer() {
        m_run->Activate();
        m_answer->setFocus();
        // Activation and focus may arrive through the event loop, so this waits instead of
        // checking once.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == m_answer; }));
    }

    // Ctrl+`key` typed into the answer field; how often `action` fired.
    int Press(Qt::Key key, const char* action) {
        QAction* command = Frame().findChild<QAction*>(QLatin1String(action));
        EXPECT_NE(command, nullptr) << action;
        // The spy exists before the key is sent, because an action can fire while keyClick is
        // still running.
        QSignalSpy spy(command, &QAction::triggered);
        QTest::keyClick(m_answer, key, Qt::ControlModifier);
        return static_cast<int>(spy.count());
    }

    bool Greyed(int id) {
        // A command without a toolbar button gives nullptr here and counts as not greyed, so
        // asking for one that is disabled fails the comparison below.
        QWidget* button = Frame().ToolBar()->widgetForAction(Frame().Action(id));
        const bool menuGreyed = !Frame().Action(id)->isEnabled();
        EXPECT_EQ(button != nullptr && !button->isEnabled(), menuGreyed) << id;
        return menuGreyed;
    }

    // Declared before the program, so it is destroyed after it: the folder object outlives the
    // program that was given its path.
    ScratchFolder m_folder;
    std::unique_ptr<TestProgram> m_run;
    QLineEdit* m_answer = nullptr;
};

TEST_F(DuringARun, StartAndOptionsAreGreyedAndTheirKeysDead) {
    EXPECT_TRUE(Greyed(ID_BUTTONS_START));
    EXPECT_TRUE(Greyed(ID_BUTTONS_OPTIONS));
    EXPECT_FALSE(Greyed(ID_BUTTONS_RESET));
    EXPECT_FALSE(Greyed(ID_FILE_OPEN));
    EXPECT_FALSE(Greyed(ID_APP_ABOUT));
    // The question is kept to show that the dead Start key does not begin a new round.
    const QString question = Frame().View()->findChild<QLineEdit*>("questionEdit")->text();

    EXPECT_EQ(Press(Qt::Key_S, "ID_BUTTONS_START"), 0);
    EXPECT_EQ(Press(Qt::Key_P, "ID_BUTTONS_OPTIONS"), 0);  // no Options box opens
    EXPECT_EQ(Frame().View()->findChild<QLineEdit*>("questionEdit")->text(), question);
}

TEST_F(DuringARun, AboutOpenAndResetKeysReachTheirCommandsFromTheAnswerField) {
    QTest::keyClicks(m_answer, "do");

    QString about;
    // Registered before the key, since a modal box holds up Press until it closes; the title is
    // read only afterwards.
    modal_watch::Expect(modal_watch::Record(&about));
    EXPECT_EQ(Press(Qt::Key_A, "ID_APP_ABOUT"), 1);
    EXPECT_EQ(about, "About The Drusk v2.0");
    EXPECT_EQ(m_answer->text(), "do");
    EXPECT_TRUE(m_answer->selectedText().isEmpty()) << "Ctrl+A must not select all";

    FocusAnswer();
    m_run->Files().Choose(QString());  // Cancel
    EXPECT_EQ(Press(Qt::Key_O, "ID_FILE_OPEN"), 1);
    EXPECT_EQ(m_run->Files().Asked(), 1);

    FocusAnswer();
    EXPECT_EQ(Press(Qt::Key_R, "ID_BUTTONS_RESET"), 1);
    EXPECT_FALSE(Greyed(ID_BUTTONS_START)) << "the run is over";
    EXPECT_FALSE(m_answer->isEnabled());
}

TEST_F(DuringARun, StartAndOptionsKeysWorkAgainOnceTheRunIsReset) {
    EXPECT_EQ(Press(Qt::Key_R, "ID_BUTTONS_RESET"), 1);
    // Reset disables the answer field, so Press cannot be used here: the key goes to whatever has
    // the focus now, or to the frame if nothing has.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &Frame();

    QString options;
    modal_watch::Expect(modal_watch::Record(&options));
    QSignalSpy optionsSpy(Frame().Action(ID_BUTTONS_OPTIONS), &QAction::triggered);
    QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(optionsSpy.count(), 1);
    EXPECT_EQ(options, "Options");

    m_run->Activate();
    // Asked again because the Options box has come and gone since the first look.
    focus = QApplication::focusWidget() ? QApplication::focusWidget() : &Frame();
    QSignalSpy startSpy(Frame().Action(ID_BUTTONS_START), &QAction::triggered);
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(startSpy.count(), 1);
    EXPECT_TRUE(m_answer->isEnabled());
}

// Highlighting the greyed Start still shows its prompt; choosing it does nothing.
TEST_F(DuringARun, AGreyedMenuItemShowsItsPromptAndChoosingItDoesNothing) {
    QAction* start = Frame().Action(ID_BUTTONS_START);
    ASSERT_FALSE(start->isEnabled());
    QSignalSpy triggered(start, &QAction::triggered);

    QMenu* buttons = Frame().Menus().at(2);
    buttons->popup(Frame().mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(buttons));
    QTest::mouseMove(buttons, buttons->actionGeometry(start).center());
    EXPECT_EQ(buttons->activeAction(), start);
    EXPECT_EQ(Frame().MessagePane()->text(), "Start. ");
    QTest::keyClick(buttons, Qt::Key_Return);
    EXPECT_EQ(triggered.count(), 0);
    buttons->hide();
    EXPECT_EQ(Frame().MessagePane()->text(), "Keep studying!");
}

TEST(RunEnd, StartIsEnabledAgainWhenTheFormEndsTheRun) {
    ScratchFolder folder;
    TestProgram run({folder.Write("one.txt", "Hund+dog\n")});
    ASSERT_TRUE(run.Start());
    run.Activate();
    run.Trigger("ID_BUTTONS_START");
    ASSERT_FALSE(run.Frame().Action(ID_BUTTONS_START)->isEnabled());

    auto* answer = run.Frame().View()->findChild<QLineEdit*>(QStringLiteral("answerEdit"));
    ASSERT_NE(answer, nullptr);
    QTest::keyClicks(answer, "dog");
    modal_watch::Expect(modal_watch::Record(nullptr));  // Congratulations!
    QTest::keyClick(answer, Qt::Key_Return);
    // Still pending means that the first Return brought up no box, so one more is needed;
    // otherwise the box has already been dealt with.
    if (modal_watch::Pending() > 0) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Next reaches the end
    }
    EXPECT_TRUE(
        QTest::qWaitFor([&run] { return run.Frame().Action(ID_BUTTONS_START)->isEnabled(); }));
}

}  // namespace

}  // namespace drusk
