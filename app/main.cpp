// The Drusk v2.0: start-up as the application object describes it, then the
// event loop until the main window closes.
#include <QApplication>

#include "drusk2_app.h"
#include "file_dialog.h"
#include "msg_box.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    FileDialog files;
    MsgBox messages;
    CDrusk2App app(QApplication::arguments().mid(1), files, messages);
    if (!app.InitInstance()) {
        return app.ExitInstance();
    }
    const int result = QApplication::exec();
    const int exitCode = app.ExitInstance();
    return result != 0 ? result : exitCode;
}
