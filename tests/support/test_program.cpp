/*
 * Drives the real application object from a test, through its menu actions, shortcuts and focused
 * widgets. One of the start functions has to run first, because the frame, the document and the
 * view are reached through the started application. To open a file, a path is queued in the fake
 * picker and then the command is given; the destructor checks that no queued path is left over. An
 * ASSERT_ that fails in a void helper leaves just that helper, so the calling test goes on.
 */
#include "tests/support/test_program.h"

#include <QFile>
#include <QInputMethodEvent>

#include "res/resource_access.h"

namespace drusk {

namespace {

// The arguments as main() hands them on: UTF-8, as the wide command line
// gives them on Windows and as the system's bytes of a name are elsewhere.
QByteArrayList ToBytes(const QStringList& arguments) {
    QByteArrayList bytes;
    for (const QString& argument : arguments) {
        bytes << argument.toUtf8();
    }
    return bytes;
}

}  // namespace

// The application is handed the picker and the message boxes, so the class declares these two
// before m_app: members are built in that order and destroyed in reverse.
TestProgram::TestProgram(QStringList arguments, const ListConverter* lists)
    : m_app(ToBytes(arguments), m_files, m_messages, lists) {}

TestProgram::~TestProgram() {
    EXPECT_EQ(m_files.Pending(), 0) << "a file the test chose was never asked for";
}

bool TestProgram::Start() {
    // Registered before InitInstance(), because the About box comes up during that call.
    modal_watch::Expect(modal_watch::Record(&aboutTitle, &aboutTexts));
    return m_app.InitInstance();
}

bool TestProgram::StartFailing() {
    return m_app.InitInstance();
}

void TestProgram::StartActive() {
    EXPECT_TRUE(Start());
    EXPECT_EQ(aboutTitle, QStringLiteral("About The Drusk v2.0"));
    // The About box hands the activation back to the frame when it closes.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    // Nothing of the start-up may still be queued when a dialog opens.
    QCoreApplication::processEvents();
}

void TestProgram::Trigger(const char* name) {
    QAction* action = Frame().findChild<QAction*>(QLatin1String(name));
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name << " is greyed";
    action->trigger();
}

bool TestProgram::Enabled(int id) {
    // Lets queued events, an update pass among them, run before the state is read.
    QCoreApplication::processEvents();
    QAction* action = Frame().Action(id);
    EXPECT_NE(action, nullptr) << id;
    return action != nullptr && action->isEnabled();
}

void TestProgram::Command(int id) {
    // Without this pass the action would still show the state of the last one.
    Frame().UpdateCmdUI();
    QAction* action = Frame().Action(id);
    ASSERT_NE(action, nullptr) << id;
    ASSERT_TRUE(action->isEnabled()) << "command " << id << " is greyed";
    action->trigger();
}

void TestProgram::KeyCommand(int id) {
    ASSERT_TRUE(Enabled(id)) << "command " << id << " is greyed";
    PressAccelerator(id);
}

void TestProgram::PressAccelerator(int id) {
    for (const AcceleratorData& entry : AcceleratorTable()) {
        if (entry.id == id) {
            // The table's key is a capital letter: 'O' is 14 past 'A', which gives Qt::Key_O.
            QTest::keyClick(Focus(), static_cast<Qt::Key>(Qt::Key_A + (entry.key - 'A')),
                            Qt::ControlModifier);
            return;
        }
    }
    ADD_FAILURE() << "no accelerator for " << id;
}

QString TestProgram::Open(const QString& path) {
    // The count tells a new message from an older one that LastText() would still return.
    const int before = m_messages.Count();
    m_files.Choose(path);
    Command(ID_FILE_OPEN);
    return m_messages.Count() > before ? m_messages.LastText() : QString();
}

void TestProgram::KeyOpen(const QString& path) {
    m_files.Choose(path);
    KeyCommand(ID_FILE_OPEN);
}

void TestProgram::Activate() {
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
}

QWidget* TestProgram::Focus() {
    // While a modal dialog is open the frame is not the active window, so waiting for it would
    // time out.
    if (QApplication::activeModalWidget() == nullptr && !Frame().isActiveWindow()) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : &Frame();
}

void TestProgram::AnswerWith(const QString& typed) {
    ASSERT_TRUE(Answer()->isEnabled());
    QTest::keyClicks(Answer(), typed);
    QTest::keyClick(Answer(), Qt::Key_Return);
}

void TestProgram::TypeText(const QString& text) {
    bool latin = true;
    for (QChar c : text) {
        // One character from U+0080 up is enough: "Straße" holds U+00DF and is committed whole in
        // one event.
        latin = latin && c.unicode() < 0x80;
    }
    if (latin) {
        Type(text);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(Focus(), &commit);
}

}  // namespace drusk
