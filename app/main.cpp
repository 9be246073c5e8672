// The Drusk v2.0: start-up as the application object describes it, then the
// event loop until the main window closes.
#include <QApplication>
#include <optional>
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
#include "shell/start_reports.h"

using namespace drusk;

int main(int argc, char* argv[]) {
    PrepareProcess();
    CatchEndRequests();
    const QByteArrayList arguments = ArgumentsOf(argc, argv);
    // The language is chosen once, before Qt starts, so that what is said
    // before the window exists speaks the window's language too.
    const Catalogue catalogue = ChooseCatalogue(DesktopLanguages(), CatalogueFolders());
    const StartTexts texts(catalogue);
    // A display that is not there is found before Qt starts, which would
    // abort. Removing the settings needs no window, so -Unregister goes on
    // without one and reports on standard error.
    const DisplayFault displayProblem = DisplayProblem();
    if (displayProblem) {
        const CCommandLineInfo info = ParseCommandLine(arguments);
        if (info.m_nShellCommand == CCommandLineInfo::AppUnregister) {
            return CDrusk2App::UnregisterWithoutWindow(info, texts);
        }
        PrintStartLine(DisplayReport(displayProblem, texts));
        return 1;
    }
    const FileLimitFault fileLimitProblem = FileLimitProblem();
    if (fileLimitProblem) {
        PrintStartLine(FileLimitReport(fileLimitProblem, texts));
        return 1;
    }
    const std::string unusableScale = TakeAwayUnusableScale();
    if (!unusableScale.empty()) {
        PrintStartLine(ScaleReport(unusableScale, texts));
    }
    // The command line is the program's: Qt is given only the name, so that
    // none of its own switches (-style, -reverse, -platform...) takes a file
    // name or changes the window. Its environment variables still apply.
    char name[] = "drusk2";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : name, nullptr};
    CatchFatalStart(texts);
    QApplication application(qtArgc, qtArgv);
    EndCatchingFatalStart();
    const std::optional<long long> threadProblem = ThreadProblem();
    if (threadProblem) {
        PrintStartLine(ThreadReport(*threadProblem, texts));
        return 1;
    }
    // The window speaks the desktop's language where a catalogue has it, and
    // English otherwise.
    const Catalogues catalogues(catalogue);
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
