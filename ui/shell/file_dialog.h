#pragma once

#include <QString>

#include "shell/dialog_folder.h"

class QWidget;

namespace drusk {

// Asks the user for a file to open. The application is given one and never
// shows a file dialog of its own.
class FilePicker {
public:
    virtual ~FilePicker() = default;

    // The chosen file's name, or an empty string when the user cancelled.
    // `parent` (may be nullptr) owns whatever window is shown meanwhile;
    // `openFile` is the open document's file, empty when none is open, so
    // that the choice can start beside it.
    virtual QString getOpenFileName(QWidget* parent, const QString& openFile) = 0;
};

// The program's file-open dialog: title "Open", one filter "All Files (*.*)"
// that lets every file name through, existing files only. It is sized and
// placed as the program's other dialogs are, and opens in the folder of the
// file opened or chosen last (see DialogFolder).
class FileDialog final : public FilePicker {
public:
    QString getOpenFileName(QWidget* parent, const QString& openFile) override;

private:
    DialogFolder m_folder;
};

}  // namespace drusk
