// The Drusk v2.0: start-up as the application object describes it, then the
// event loop until the main window closes.
#include <QApplication>
#include <cstdio>
#include <string>

#include "app/list_formats.h"
#include "engine/process_start.h"
#include "shell/catalogues.h"
#include "shell/command_line.h"
#include "shell/display_check.h"
#include "shell/drusk2_app.h"
#include "shell/end_requests.h"
#include "shell/file_dialog.h"
#include "shell/msg_box.h"
#include "shell/program_arguments.h"
#include "shell/start_check.h"

using namespace drusk;

int main(int argc, char* argv[]) {
    PrepareProcess();
    CatchEndRequests();
    const QByteArrayList arguments = ArgumentsOf(argc, argv);
    // A display that is not there is found before Qt starts, which would
    // abort. Removing the settings needs no window, so -Unregister goes on
    // without one and reports on standard error.
    const std::string displayProblem = DisplayProblem();
    if (!displayProblem.empty()) {
        const CCommandLineInfo info = ParseCommandLine(arguments);
        if (info.m_nShellCommand == CCommandLineInfo::AppUnregister) {
            return CDrusk2App::UnregisterWithoutWindow(info);
        }
        std::fprintf(stderr, "%s\n", displayProblem.c_str());
        return 1;
    }
    const std::string fileLimitProblem = FileLimitProblem();
    if (!fileLimitProblem.empty()) {
        std::fprintf(stderr, "%s\n", fileLimitProblem.c_str());
        return 1;
    }
    const std::string scaleWarning = TakeAwayUnusableScale();
    if (!scaleWarning.empty()) {
        std::fprintf(stderr, "%s\n", scaleWarning.c_str());
    }
    // The command line is the program's: Qt is given only the name, so that
    // none of its own switches (-style, -reverse, -platform...) takes a file
    // name or changes the window. Its environment variables still apply.
    char name[] = "drusk2";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : name, nullptr};
    CatchFatalStart();
    QApplication application(qtArgc, qtArgv);
    EndCatchingFatalStart();
    const std::string threadProblem = ThreadProblem();
    if (!threadProblem.empty()) {
        std::fprintf(stderr, "%s\n", threadProblem.c_str());
        return 1;
    }
    // The window speaks the desktop's language where a catalogue has it, and
    // English otherwise.
    const Catalogues catalogues(ChooseCatalogue(DesktopLanguages(), CatalogueFolders()));
    // Wayland matches a window to its desktop entry by this name alone;
    // without it the dock shows a generic icon for the running program.
    QGuiApplication::setDesktopFileName(QStringLiteral(DRUSK_APP_ID));
    FileDialog files;
    MsgBox messages;
    CDrusk2App app(arguments, files, messages, ListFormats());
    EndRequests endRequests;
    QObject::connect(&endRequests, &EndRequests::requested, &app, &CDrusk2App::EndAsClosing);
    if (!app.InitInstance()) {
        return app.ExitInstance();
    }
    const int result = QApplication::exec();
    const int exitCode = app.ExitInstance();
    return result != 0 ? result : exitCode;
}
