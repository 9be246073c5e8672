// The Drusk v2.0: start-up as the application object describes it, then the
// event loop until the main window closes.
#include <QApplication>
#include <cstdio>

#include "shell/command_line.h"
#include "shell/display_check.h"
#include "shell/drusk2_app.h"
#include "shell/file_dialog.h"
#include "shell/msg_box.h"

using namespace drusk;

int main(int argc, char* argv[]) {
    if (!DisplayReachable()) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        return 1;
    }
    // The command line is the program's: Qt is given only the name, so that
    // none of its own switches (-style, -reverse, -platform...) takes a file
    // name or changes the window. Its environment variables still apply.
    char name[] = "drusk2";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : name, nullptr};
    QApplication application(qtArgc, qtArgv);
    // Wayland matches a window to its desktop entry by this name alone;
    // without it the dock shows a generic icon for the running program.
    QGuiApplication::setDesktopFileName(QStringLiteral(DRUSK_APP_ID));
    FileDialog files;
    MsgBox messages;
    CDrusk2App app(ArgumentsOf(argc, argv), files, messages);
    if (!app.InitInstance()) {
        return app.ExitInstance();
    }
    const int result = QApplication::exec();
    const int exitCode = app.ExitInstance();
    return result != 0 ? result : exitCode;
}
