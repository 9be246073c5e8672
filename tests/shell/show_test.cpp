// Showing the main window before the About box: keys and clicks that arrive
// while the window is being mapped stay queued for the box's own loop.
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QWindow>

#include "commands/cmd_target.h"
#include "document/drusk2_doc.h"
#include "shell/main_frame.h"

namespace drusk {

namespace {

// Counts the key presses and mouse presses that reach a window.
class InputCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool input =
            event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
        if (input && qobject_cast<QWindow*>(watched) != nullptr) {
            ++count;
        }
        return false;
    }
    int count = 0;
};

TEST(ShowAndPaint, LeavesInputFromTheWindowSystemQueued) {
    CDrusk2Doc document;
    document.OnNewDocument();
    CCmdTarget app;
    CMainFrame frame(document, app);
    frame.winId();  // the window exists, as it does for the window system
    QWindow* window = frame.windowHandle();
    ASSERT_NE(window, nullptr);

    // Typed and clicked before the window is on the screen, as a learner
    // does at start-up while the window is still coming up.
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, QPointF(20, 60), QPointF(20, 60), Qt::LeftButton, Qt::LeftButton,
        QEvent::MouseButtonPress);
    InputCounter counter;
    qApp->installEventFilter(&counter);
    frame.ShowAndPaint();
    EXPECT_TRUE(window->isExposed());
    EXPECT_EQ(counter.count, 0);

    // Still queued: a flush of all events delivers them.
    QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::AllEvents);
    EXPECT_EQ(counter.count, 2);
    qApp->removeEventFilter(&counter);

    // The key and the button go up again: a button left down would make the
    // application treat every later test's mouse moves as a drag.
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, QPointF(20, 60), QPointF(20, 60), Qt::NoButton, Qt::LeftButton,
        QEvent::MouseButtonRelease);
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
}

}  // namespace

}  // namespace drusk
