/*
 * Records which file is open. An open is probed first, so a failure returns a message id before
 * any member is written; a success passes through Serialize, then sets path and title.
 */
#include "document/drusk2_doc.h"

#include "document/file_paths.h"
#include "res/resource_ids.h"
#include "templates/string_table.h"

namespace drusk {

bool CDrusk2Doc::OnNewDocument() {
    m_strPathName.clear();
    m_strTitle = TableString(AFX_IDS_UNTITLED);
    return true;
}

int CDrusk2Doc::OnOpenDocument(const QByteArray& fullPath) {
    const int error = TryOpenForReading(fullPath);
    if (error != 0) {
        return FileErrorStringId(error, FolderExists(fullPath));
    }
    Serialize(true, fullPath);
    m_strPathName = fullPath;
    m_strTitle = DisplayName(fullPath);
    return 0;
}

void CDrusk2Doc::Serialize(bool isLoading, const QByteArray& filePath) {
    if (isLoading) {
        m_strVocabPath = filePath;
    }
}

}  // namespace drusk
