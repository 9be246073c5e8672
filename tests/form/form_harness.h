#pragma once

// The program started the way main() starts it (About box at start
// answered), driven the way a keyboard user drives it: commands by their
// accelerators, files chosen through the injected picker. Vocabulary files
// are written into a scratch folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "drusk2_app.h"
#include "drusk2_view.h"
#include "file_dialog.h"
#include "main_frame.h"
#include "modal_watch.h"
#include "named_case.h"
#include "resources.h"
#include "scratch_folder.h"

class FormHarness {
public:
    FormHarness() : m_app(std::make_unique<CDrusk2App>(QByteArrayList())) {
        QString aboutTitle;
        modal_watch::Expect(modal_watch::Record(&aboutTitle));
        EXPECT_TRUE(m_app->InitInstance());
        EXPECT_EQ(aboutTitle, QStringLiteral("About The Drusk v2.0"));
        // The About box hands the activation back to the frame when it closes.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        // Nothing of the start-up may still be queued when a dialog opens.
        QCoreApplication::processEvents();
    }

    CDrusk2View& View() { return *m_app->View(); }
    CMainFrame& Frame() { return *m_app->MainFrame(); }

    // File > Open by its accelerator, the picker answering `path`.
    void Open(const QString& path) {
        FileDialog::setNextFileName(path);
        Command(ID_FILE_OPEN);
    }

    // The state the frame's update pass gave the command's action.
    bool Enabled(int id) {
        QCoreApplication::processEvents();
        QAction* action = Frame().Action(id);
        EXPECT_NE(action, nullptr) << id;
        return action != nullptr && action->isEnabled();
    }

    // Presses the command's accelerator, wherever the focus is.
    void PressAccelerator(int id) {
        for (const AcceleratorData& entry : AcceleratorTable()) {
            if (entry.id == id) {
                QTest::keyClick(Focus(), static_cast<Qt::Key>(Qt::Key_A + (entry.key - 'A')),
                                Qt::ControlModifier);
                return;
            }
        }
        ADD_FAILURE() << "no accelerator for " << id;
    }

    // A command the user can see enabled, by its accelerator.
    void Command(int id) {
        ASSERT_TRUE(Enabled(id)) << "command " << id << " is greyed";
        PressAccelerator(id);
    }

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
    QWidget* Focus() {
        if (QApplication::activeModalWidget() == nullptr && !Frame().isActiveWindow()) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        }
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus : &Frame();
    }
    // Types into whatever has the focus, as a keyboard does.
    void Type(const QString& latin1) { QTest::keyClicks(Focus(), latin1); }
    void Enter() { QTest::keyClick(Focus(), Qt::Key_Return); }

private:
    std::unique_ptr<CDrusk2App> m_app;
};
