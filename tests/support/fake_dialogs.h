#pragma once

// Stand-ins for the dialogs the application is given, so a test chooses the
// file and reads the messages without a window appearing.

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <vector>

#include "shell/file_dialog.h"
#include "shell/msg_box.h"

namespace drusk {

// Answers File > Open with the names queued by Choose(), in order, and keeps
// the open file it was given each time. Asked with nothing queued, it fails
// the test and answers Cancel.
class FakeFilePicker final : public FilePicker {
public:
    // The next question is answered with `name`; an empty name is Cancel.
    void Choose(const QString& name) { m_queued << name; }
    int Pending() const { return static_cast<int>(m_queued.size()); }
    int Asked() const { return static_cast<int>(m_openFiles.size()); }
    // The open file given with each question, in order.
    const QStringList& OpenFiles() const { return m_openFiles; }

    QString getOpenFileName(QWidget* parent, const QString& openFile) override;

private:
    QStringList m_queued;
    QStringList m_openFiles;
};

// Keeps every message box the program asks for and answers it at once with
// the first of its buttons.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        QWidget* parent;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    const std::vector<Shown>& All() const { return m_shown; }
    int Count() const { return static_cast<int>(m_shown.size()); }
    // The last box's text; empty when none was shown.
    QString LastText() const { return m_shown.empty() ? QString() : m_shown.back().text; }
    void Clear() { m_shown.clear(); }

    QMessageBox::StandardButton Show(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                     QMessageBox::StandardButtons buttons) override;

private:
    std::vector<Shown> m_shown;
};

}  // namespace drusk
