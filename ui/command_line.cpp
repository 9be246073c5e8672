#include "command_line.h"

namespace {

bool IsSwitch(const QString& argument) {
#ifdef Q_OS_WIN
    return argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1Char('/'));
#else
    return argument.startsWith(QLatin1Char('-'));
#endif
}

bool Is(const QString& name, const char* expected) {
    return name.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

void ParseSwitch(const QString& name, CCommandLineInfo& info) {
    if (Is(name, "Unregister") || Is(name, "Unregserver")) {
        info.m_nShellCommand = CCommandLineInfo::AppUnregister;
    } else if (Is(name, "Embedding")) {
        info.m_bRunEmbedded = true;
    } else if (Is(name, "Automation")) {
        info.m_bRunAutomated = true;
    }
    // "p", "pt" and "dde" ask for printing and DDE, which the program does
    // not have: it starts as if they were absent, like any unknown switch.
}

}  // namespace

CCommandLineInfo ParseCommandLine(const QStringList& arguments) {
    CCommandLineInfo info;
    for (const QString& argument : arguments) {
        if (IsSwitch(argument)) {
            ParseSwitch(argument.mid(1), info);
        } else if (info.m_strFileName.isEmpty()) {
            info.m_strFileName = argument;
        }
    }
    if (info.m_nShellCommand == CCommandLineInfo::FileNew && !info.m_strFileName.isEmpty()) {
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
    }
    return info;
}
