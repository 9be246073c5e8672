#include "shell/command_line.h"

#include "shell/program_arguments.h"

namespace drusk {

namespace {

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

CCommandLineInfo ParseCommandLine(const QByteArrayList& arguments) {
    CCommandLineInfo info;
    bool switchesEnded = false;
    for (const QByteArray& argument : arguments) {
        if (!switchesEnded && argument == "--") {
            switchesEnded = true;
        } else if (!switchesEnded && HasSwitchMark(argument)) {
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
