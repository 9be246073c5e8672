#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace drusk {

// What the command line asks the program to do at start-up.
struct CCommandLineInfo {
    enum ShellCommand { FileNew, FileOpen, AppUnregister };

    ShellCommand m_nShellCommand = FileNew;
    QByteArray m_strFileName;  // the first parameter: the bytes as given, never re-encoded
    bool m_bRunEmbedded = false;
    bool m_bRunAutomated = false;
};

// Reads `arguments` (split and unquoted, without the program's name). An
// argument starting with "-" is a switch ("/" too on Windows, where it cannot
// begin a path) until a "--", after which every argument is a parameter; the
// first parameter is the file name. "Unregister", "Unregserver", "Embedding"
// and "Automation" match in any letter case; "p", "pt", "dde" and unknown
// switches (Qt's own -style, -reverse... included) change nothing.
CCommandLineInfo ParseCommandLine(const QByteArrayList& arguments);

}  // namespace drusk
