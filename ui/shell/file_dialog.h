#pragma once

#include <QString>

class QWidget;

namespace drusk {

// Asks the user for a file to open. The application is given one and never
// shows a file dialog of its own.
class FilePicker {
public:
    virtual ~FilePicker() = default;

    // The chosen file's name, or an empty string when the user cancelled.
    // `parent` (may be nullptr) owns whatever window is shown meanwhile.
    virtual QString getOpenFileName(QWidget* parent) = 0;
};

// The program's file-open dialog: title "Open", one filter "All Files (*.*)"
// that lets every file name through, existing files only. It is sized and
// placed as the program's other dialogs are, and opens in the folder of the
// file chosen last.
class FileDialog final : public FilePicker {
public:
    QString getOpenFileName(QWidget* parent) override;

private:
    QString m_folder;  // of the file chosen last; empty before the first
};

}  // namespace drusk
