#include "shell/command_line.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#include <QString>
#endif

namespace drusk {

namespace {

bool IsSwitch(const QByteArray& argument) {
#ifdef Q_OS_WIN
    return argument.startsWith('-') || argument.startsWith('/');
#else
    return argument.startsWith('-');
#endif
}

bool Is(const QByteArray& name, const char* expected) {
    return name.compare(expected, Qt::CaseInsensitive) == 0;
}

void ParseSwitch(const QByteArray& name, CCommandLineInfo& info) {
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

QByteArrayList ArgumentsOf(int argc, char* argv[]) {
    QByteArrayList arguments;
#ifdef Q_OS_WIN
    // argv holds the names in the ANSI code page, which loses every character
    // outside it; the wide command line keeps them all.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i) {
            arguments << QString::fromWCharArray(wide[i]).toUtf8();
        }
        LocalFree(wide);
    }
#else
    for (int i = 1; i < argc; ++i) {
        arguments << QByteArray(argv[i]);
    }
#endif
    return arguments;
}

CCommandLineInfo ParseCommandLine(const QByteArrayList& arguments) {
    CCommandLineInfo info;
    bool switchesEnded = false;
    for (const QByteArray& argument : arguments) {
        if (!switchesEnded && argument == "--") {
            switchesEnded = true;
        } else if (!switchesEnded && IsSwitch(argument)) {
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

}  // namespace drusk
