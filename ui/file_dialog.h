#pragma once

#include <QString>

class QWidget;

// The program's file-open dialog: title "Open", one filter "All Files (*.*)"
// that lets every file name through, existing files only. A test queues the
// next answer with setNextFileName() and no dialog appears.
class FileDialog {
public:
    // The chosen file's name, or an empty string when the user cancelled.
    static QString getOpenFileName(QWidget* parent);

    // The next getOpenFileName() returns `name` without showing a dialog; an
    // empty `name` stands for Cancel. Used once.
    static void setNextFileName(const QString& name);
};
