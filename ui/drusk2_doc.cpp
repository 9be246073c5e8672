/*
 * Records the opened vocabulary file as QString paths, changing its members only once a trial open
 * has succeeded.
 */
#include "drusk2_doc.h"

#include <QDir>
#include <QFileInfo>

#include "file_paths.h"
#include "resource.h"
#include "string_table.h"

bool CDrusk2Doc::OnNewDocument() {
    m_strPathName.clear();
    m_strTitle = LoadString(AFX_IDS_UNTITLED);
    return true;
}

int CDrusk2Doc::OnOpenDocument(const QString& fullPath) {
    const int error = TryOpenForReading(fullPath);
    if (error != 0) {
        // The folder is looked up only after a failure, since it merely helps choose the message
        // id.
        return FileErrorStringId(error, QFileInfo(fullPath).dir().exists());
    }
    Serialize(true, fullPath);
    m_strPathName = fullPath;
    m_strTitle = DisplayName(fullPath);
    return 0;
}

void CDrusk2Doc::Serialize(bool isLoading, const QString& filePath) {
    if (isLoading) {
        m_strVocabPath = filePath;
    }
}
