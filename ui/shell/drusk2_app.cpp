#include "shell/drusk2_app.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

#include "document/drusk2_doc.h"
#include "document/file_paths.h"
#include "form/about_dlg.h"
#include "form/drusk2_view.h"
#include "res/resource_ids.h"
#include "shell/catalogues.h"
#include "shell/file_dialog.h"
#include "shell/main_frame.h"
#include "shell/msg_box.h"
#include "shell/start_reports.h"
#include "shell/visible_style.h"
#include "templates/res_images.h"
#include "templates/string_table.h"

namespace drusk {

namespace {

// What -Unregister tells the user: that the settings are gone, or why not;
// `text` gives the string table's texts in the learner's language.
template <typename Text>
QString UnregisterReport(const ProfileRemoval& removal, Text text) {
    return removal ? text(AFX_IDP_UNREG_DONE) : text(IDP_UNREG_FAILED).arg(removal.reason);
}

QString UnregisterReport(const ProfileRemoval& removal) {
    return UnregisterReport(removal, TableString);
}

}  // namespace

int CDrusk2App::UnregisterWithoutWindow(const CCommandLineInfo& info, const StartTexts& texts) {
    const ProfileRemoval removal = CProfile().Unregister();
    if (!removal || !info.m_bRunEmbedded) {
        PrintStartLine(UnregisterReport(removal, [&texts](int id) { return texts.TableText(id); }));
    }
    return removal ? 0 : 1;
}

CDrusk2App::CDrusk2App(QByteArrayList arguments, FilePicker& files, MessageBoxes& messages,
                       const ListConverter* lists, QObject* parent)
    : QObject(parent),
      m_arguments(std::move(arguments)),
      m_files(files),
      m_messages(messages),
      m_lists(lists) {}

CDrusk2App::~CDrusk2App() = default;

CDrusk2View* CDrusk2App::View() const {
    return m_mainFrame ? m_mainFrame->View() : nullptr;
}

bool CDrusk2App::InitInstance() {
    // Hosting ActiveX controls and switching on a three-dimensional control
    // look have nothing to do on Qt: no dialog hosts such controls, and the
    // style draws every control in its own look.
    QCoreApplication::setApplicationVersion(QStringLiteral(DRUSK_VERSION_STRING));
    UseVisibleStyle();
    // Every window takes the program's icon, also a message box shown
    // before the main window.
    QApplication::setWindowIcon(ProgramIcon());
    connect(qApp, &QCoreApplication::aboutToQuit, this, &CDrusk2App::OnAboutToQuit);

    m_cmdInfo = ParseCommandLine(m_arguments);
    // Unregister, and a named file that cannot be opened, end the program:
    // both are settled before any window is built.
    if (!ProcessShellCommand(m_cmdInfo)) {
        return false;
    }

    // The frame creates the form as its client.
    m_mainFrame = std::make_unique<CMainFrame>(*m_document, *this, m_lists);
    ShowDocument();
    m_mainFrame->UpdateCmdUI();
    m_mainFrame->ShowAndPaint();

    // An end asked for while a message box was up has closed no window yet.
    if (!m_endRequested) {
        OnAppAbout();
    }
    return !m_endRequested;
}

bool CDrusk2App::ProcessShellCommand(const CCommandLineInfo& info) {
    if (info.m_nShellCommand == CCommandLineInfo::AppUnregister) {
        const ProfileRemoval removal = m_profile.Unregister();
        if (!removal) {
            m_exitCode = 1;
        }
        if (!removal && info.m_bRunEmbedded) {
            PrintStartLine(UnregisterReport(removal));  // no window was asked for
        } else if (!removal || !info.m_bRunEmbedded) {
            ShowMessage(nullptr, UnregisterReport(removal));
        }
        return false;
    }
    m_profile.Load();
    m_document = std::make_unique<CDrusk2Doc>();
    if (info.m_nShellCommand == CCommandLineInfo::FileOpen) {
        if (!LoadDocument(PrepareFileName(info.m_strFileName))) {
            m_exitCode = 1;
            return false;
        }
    } else {
        m_document->OnNewDocument();
    }
    return true;
}

int CDrusk2App::ExitInstance() {
    if (!m_exited) {
        m_exited = true;
        if (m_cmdInfo.m_nShellCommand != CCommandLineInfo::AppUnregister) {
            const QString left = m_profile.Save();
            if (!left.isEmpty()) {
                PrintStartLine(left + QLatin1Char('.'));
            }
        }
    }
    return m_exitCode;
}

void CDrusk2App::OnAboutToQuit() {
    ExitInstance();
}

void CDrusk2App::EndAsClosing() {
    m_endRequested = true;
    QApplication::closeAllWindows();
    QCoreApplication::quit();  // only has effect once the event loop runs
}

void CDrusk2App::OnAppAbout() {
    CAboutDlg dialog(m_mainFrame.get());
    dialog.DoModal();
}

void CDrusk2App::OnFileNew() {
    m_document->OnNewDocument();
    ShowDocument();
}

void CDrusk2App::OnFileOpen() {
    const QString name =
        m_files.getOpenFileName(m_mainFrame.get(), PathText(m_document->GetPathName()));
    if (!name.isEmpty()) {
        // The dialog lists names as text; the path is their UTF-8.
        OpenDocumentFile(PathBytes(name));
    }
}

bool CDrusk2App::OpenDocumentFile(const QByteArray& name) {
    const QByteArray path = PrepareFileName(name);
    if (!m_document->GetPathName().isEmpty() && SamePath(path, m_document->GetPathName())) {
        return true;  // already the document's file: nothing is read again
    }
    if (!LoadDocument(path)) {
        return false;
    }
    ShowDocument();
    return true;
}

// Opens the prepared `path` into the document, or says why it cannot.
bool CDrusk2App::LoadDocument(const QByteArray& path) {
    const int error = m_document->OnOpenDocument(path);
    if (error != 0) {
        QWidget* owner = m_mainFrame && m_mainFrame->isVisible() ? m_mainFrame.get() : nullptr;
        ShowMessage(owner, FileErrorMessage(error, path));
        return false;
    }
    return true;
}

// The frame's title and the form's initial update for the document as it is now.
void CDrusk2App::ShowDocument() {
    m_mainFrame->OnUpdateFrameTitle();
    m_mainFrame->InitialUpdateFrame();
}

void CDrusk2App::ShowMessage(QWidget* owner, const QString& text) {
    m_messages.Show(owner, text, QMessageBox::Warning, QMessageBox::Ok);
}

bool CDrusk2App::OnCmdMsg(int id) {
    switch (id) {
        case ID_APP_ABOUT:
            OnAppAbout();
            return true;
        case ID_FILE_NEW:
            OnFileNew();
            return true;
        case ID_FILE_OPEN:
            OnFileOpen();
            return true;
        case ID_APP_EXIT:
            m_mainFrame->close();
            return true;
        default:
            return false;
    }
}

}  // namespace drusk
