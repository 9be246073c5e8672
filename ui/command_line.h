#pragma once

#include <QString>
#include <QStringList>

// What the command line asks the program to do at start-up.
struct CCommandLineInfo {
    enum ShellCommand { FileNew, FileOpen, AppUnregister };

    ShellCommand m_nShellCommand = FileNew;
    QString m_strFileName;  // the first parameter, as given
    bool m_bRunEmbedded = false;
    bool m_bRunAutomated = false;
};

// Reads `arguments` (split and unquoted, without the program's name). An
// argument starting with "-" is a switch ("/" too on Windows, where it cannot
// begin a path); any other is a parameter, the first one the file name.
// "Unregister", "Unregserver", "Embedding" and "Automation" match in any
// letter case; "p", "pt", "dde" and unknown switches change nothing.
CCommandLineInfo ParseCommandLine(const QStringList& arguments);
