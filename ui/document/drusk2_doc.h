#pragma once

#include <QByteArray>
#include <QString>

#include "commands/cmd_target.h"

namespace drusk {

// The document: it only remembers which vocabulary file was opened. It never
// reads the file's contents and never writes to it.
class CDrusk2Doc : public CCmdTarget {
public:
    // Starts the document without a file: title "Untitled"; the recorded
    // vocabulary path stays as it was.
    bool OnNewDocument();

    // Opens `fullPath` (already prepared) for reading, closes it, and records
    // it as the vocabulary path, the document's path and its title. On failure
    // nothing changes and the result is the id of the message that says why;
    // 0 on success.
    int OnOpenDocument(const QByteArray& fullPath);

    // Loading (`isLoading`): records `filePath`, the full path of the file
    // being loaded, as the vocabulary path. Storing: nothing, since the
    // program never writes a vocabulary file.
    void Serialize(bool isLoading, const QByteArray& filePath);

    const QString& GetTitle() const { return m_strTitle; }
    // The prepared path of the file last opened; empty for a new document.
    const QByteArray& GetPathName() const { return m_strPathName; }

    // Full path of the vocabulary file last loaded, the file system's own
    // bytes; empty until one is. Every successful open records it, an empty
    // file included, so the title and the next Start always name the same file.
    QByteArray m_strVocabPath;

private:
    QString m_strTitle;
    QByteArray m_strPathName;
};

}  // namespace drusk
