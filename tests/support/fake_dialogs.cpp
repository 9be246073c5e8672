/*
 * Both fakes record the request before answering it, and return at once without opening a window
 * or running an event loop.
 */
#include "tests/support/fake_dialogs.h"

#include <gtest/gtest.h>

namespace drusk {

QString FakeFilePicker::getOpenFileName(QWidget*, const QString& openFile) {
    m_openFiles << openFile;
    if (m_queued.isEmpty()) {
        ADD_FAILURE() << "the program asked for a file and the test chose none";
        return {};
    }
    return m_queued.takeFirst();
}

QMessageBox::StandardButton RecordingMessageBoxes::Show(QWidget* parent, const QString& text,
                                                        QMessageBox::Icon icon,
                                                        QMessageBox::StandardButtons buttons) {
    m_shown.push_back({parent, text, icon, buttons});
    // The lowest set bit wins, whatever order the caller combined the flags in: Ok | Cancel is
    // 0x400 | 0x400000, so bit 10 matches first and Ok is returned.
    for (int bit = 0; bit < 32; ++bit) {
        const auto button = static_cast<QMessageBox::StandardButton>(1u << bit);
        if (buttons.testFlag(button)) {
            return button;
        }
    }
    return QMessageBox::NoButton;
}

}  // namespace drusk
