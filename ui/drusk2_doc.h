#pragma once

#include <QString>

#include "cmd_target.h"

// The document: it only remembers which vocabulary file was opened.
class CDrusk2Doc : public CCmdTarget {
public:
    // Full path of the vocabulary file last loaded; empty until one is.
    QString m_strVocabPath;
};
