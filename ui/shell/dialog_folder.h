#pragma once

#include <QString>

namespace drusk {

// Where the file-open dialog opens: in the folder of the file opened or
// chosen last. A file opened otherwise than through the dialog (named on the
// command line) counts from the first time the dialog is asked for after it;
// a chosen file the program then could not open still counts, as the place
// the user went last. With neither, it is empty and the dialog opens where it
// would of itself. A folder that has gone since gives way to the nearest
// folder above it that still exists.
class DialogFolder {
public:
    // The folder to open in now, with `openFile` the open document's file
    // (empty when none is open).
    QString Start(const QString& openFile);
    // The user chose `file` in the dialog just opened.
    void Chosen(const QString& file);

private:
    QString m_openFile;  // as given to the last Start()
    QString m_folder;    // of the file opened or chosen last
};

}  // namespace drusk
