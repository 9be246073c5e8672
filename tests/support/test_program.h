#pragma once

// The program started the way main() starts it, on the test's QApplication,
// with a file picker and message boxes that the test answers and reads. It is
// driven the way a user drives it: commands from the menu or by their
// accelerators, typing where the focus is.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <memory>
#include <ostream>

#include "document/drusk2_doc.h"
#include "form/drusk2_view.h"
#include "res/resource_ids.h"
#include "shell/drusk2_app.h"
#include "shell/main_frame.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/modal_watch.h"
#include "tests/support/named_case.h"
#include "tests/support/scratch_folder.h"

namespace drusk {

class TestProgram {
public:
    // The program with `arguments` (the command line without its name), not
    // started yet.
    // `lists`: the converter the program hands its form, as main() does.
    explicit TestProgram(QStringList arguments, const ListConverter* lists = nullptr);
    // Fails the test when a file it chose was never asked for.
    ~TestProgram();
    TestProgram(const TestProgram&) = delete;
    TestProgram& operator=(const TestProgram&) = delete;

    // InitInstance() with the About box at start expected; its title and texts
    // are kept in aboutTitle and aboutTexts. Returns InitInstance()'s result.
    bool Start();
    // InitInstance() for a start that must end before the About box.
    bool StartFailing();
    // Start(), checked to succeed with the About box, then waits until the
    // frame is active and nothing of the start-up is left in the event queue.
    void StartActive();

    CDrusk2App& App() { return m_app; }
    CMainFrame& Frame() { return *m_app.MainFrame(); }
    CDrusk2Doc& Doc() { return *m_app.Document(); }
    CDrusk2View& View() { return *m_app.View(); }
    FakeFilePicker& Files() { return m_files; }
    RecordingMessageBoxes& Messages() { return m_messages; }

    // The action with object name `name`, checked to be enabled, triggered.
    void Trigger(const char* name);
    // The state the frame's update pass gave command `id`'s action.
    bool Enabled(int id);
    // Command `id` from the menu: its action, checked to be enabled, triggered.
    void Command(int id);
    // Command `id` by its accelerator, checked to be enabled first.
    void KeyCommand(int id);
    // Presses command `id`'s accelerator wherever the focus is, enabled or not.
    void PressAccelerator(int id);

    // File > Open from the menu with `path` chosen; returns the text of the
    // message box it showed, or an empty string when it showed none.
    QString Open(const QString& path);
    // File > Open by Ctrl+O with `path` chosen.
    void KeyOpen(const QString& path);

    // Brings the frame to the front so that its shortcuts are live.
    void Activate();

    template <typename T = QLineEdit>
    T* Field(const char* name) {
        T* widget = View().findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* Answer() { return Field("answerEdit"); }
    QPushButton* Button() { return Field<QPushButton>("okNextButton"); }
    QString Text(const char* name) { return Field(name)->text(); }

    // The widget with the keyboard focus, or the frame when none has it. A
    // closed dialog hands the activation back through the event queue.
    QWidget* Focus();
    // Types into whatever has the focus, as a keyboard does.
    void Type(const QString& latin1) { QTest::keyClicks(Focus(), latin1); }
    // Types any text into whatever has the focus: Latin text key by key,
    // anything else committed whole, as an input method does.
    void TypeText(const QString& text);
    void Enter() { QTest::keyClick(Focus(), Qt::Key_Return); }
    // Types `typed` into the answer field and presses Enter there.
    void AnswerWith(const QString& typed);

    QString aboutTitle;
    QString aboutTexts;

private:
    FakeFilePicker m_files;
    RecordingMessageBoxes m_messages;
    CDrusk2App m_app;
};

// The program started as a user starts it with no file named: About box
// answered, frame active.
class StartedProgram : public TestProgram {
public:
    explicit StartedProgram(const ListConverter* lists = nullptr)
        : TestProgram(QStringList(), lists) {
        StartActive();
    }
};

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline QString AppTitle(const QString& docTitle) {
    return QStringLiteral("The Drusk v2.0 - ") + docTitle;
}

}  // namespace drusk
