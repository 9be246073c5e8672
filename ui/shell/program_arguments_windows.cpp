#include <windows.h>

#include <shellapi.h>

#include <QString>

#include "shell/program_arguments.h"

namespace drusk {

QByteArrayList ArgumentsOf(int argc, char* argv[]) {
    // argv holds the names in the ANSI code page, which loses every character
    // outside it; the wide command line keeps them all.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    QByteArrayList arguments;
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i) {
            arguments << QString::fromWCharArray(wide[i]).toUtf8();
        }
        LocalFree(wide);
    }
    return arguments;
}

bool HasSwitchMark(const QByteArray& argument) {
    return argument.startsWith('-') || argument.startsWith('/');
}

}  // namespace drusk
