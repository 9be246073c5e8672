#pragma once

#include <QString>

#include "cmd_target.h"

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
    int OnOpenDocument(const QString& fullPath);

    // Loading (`isLoading`): records `filePath`, the full path of the file
    // being loaded, as the vocabulary path. Storing: nothing, since the
    // program never writes a vocabulary file.
    void Serialize(bool isLoading, const QString& filePath);

    const QString& GetTitle() const { return m_strTitle; }
    // The prepared path of the file last opened; empty for a new document.
    const QString& GetPathName() const { return m_strPathName; }

    // Full path of the vocabulary file last loaded; empty until one is. Every
    // successful open records it, an empty file included, so the title and
    // the next Start always name the same file.
    QString m_strVocabPath;

private:
    QString m_strTitle;
    QString m_strPathName;
};
