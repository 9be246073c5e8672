#pragma once

// The program started the way main() starts it, on the test's QApplication,
// with the About box at start answered; files written into a scratch folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <ostream>

#include "drusk2_app.h"
#include "drusk2_doc.h"
#include "drusk2_view.h"
#include "main_frame.h"
#include "modal_watch.h"
#include "named_case.h"
#include "scratch_folder.h"

// Starts the program with `arguments`. When it starts, the About box it shows
// is answered and its title kept in `aboutTitle`.
class RunningApp {
public:
    explicit RunningApp(const QStringList& arguments)
        : m_app(std::make_unique<CDrusk2App>(ToBytes(arguments))) {}

    // InitInstance() with the About box expected; returns its result.
    bool Start() {
        modal_watch::Expect(modal_watch::Record(&aboutTitle, &aboutTexts));
        return m_app->InitInstance();
    }
    // InitInstance() for a start that must end before the About box.
    bool StartFailing() { return m_app->InitInstance(); }

    CDrusk2App& App() { return *m_app; }
    CMainFrame& Frame() { return *m_app->MainFrame(); }
    CDrusk2Doc& Doc() { return *m_app->Document(); }

    // The action named `name`, checked to be enabled, then triggered.
    void Trigger(const char* name) {
        QAction* action = Frame().findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        ASSERT_TRUE(action->isEnabled()) << name << " is greyed";
        action->trigger();
    }

    // Brings the frame to the front so that its shortcuts are live.
    void Activate() {
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }

    QString aboutTitle;
    QString aboutTexts;

private:
    // The arguments as main() hands them on: the system's bytes of each.
    static QByteArrayList ToBytes(const QStringList& arguments) {
        QByteArrayList bytes;
        for (const QString& argument : arguments) {
            bytes << QFile::encodeName(argument);
        }
        return bytes;
    }

    std::unique_ptr<CDrusk2App> m_app;
};

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline QString AppTitle(const QString& docTitle) {
    return QStringLiteral("The Drusk v2.0 - ") + docTitle;
}
