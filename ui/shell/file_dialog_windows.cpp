// On Windows the file-open dialog is the system's own (the one learners and
// their screen readers know), called directly: QFileDialog, even where it
// shows the native dialog, keeps its history and last folder under
// HKCU\Software\QtProject, which is shared by every Qt program and which
// -Unregister could therefore not take away.
#include <QDir>
#include <QWidget>
#include <string>

#include "res/resource_ids.h"
#include "shell/file_dialog.h"
#include "templates/string_table.h"

// After the program's headers: windows.h makes macros of IDOK and IDCANCEL,
// which they name.
#include <windows.h>

#include <shobjidl.h>

namespace drusk {

namespace {

// Releases a COM interface when it goes out of scope.
template <typename Interface>
class ComRef {
public:
    ComRef() = default;
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ~ComRef() {
        if (m_pointer != nullptr) {
            m_pointer->Release();
        }
    }
    Interface* operator->() const { return m_pointer; }
    Interface& operator*() const { return *m_pointer; }
    Interface** Out() { return &m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

private:
    Interface* m_pointer = nullptr;
};

// The file the user chose in `dialog`, or an empty string.
QString ChosenFile(IFileOpenDialog& dialog) {
    ComRef<IShellItem> item;
    if (FAILED(dialog.GetResult(item.Out())) || !item) {
        return {};
    }
    PWSTR path = nullptr;
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path)) || path == nullptr) {
        return {};
    }
    const QString name = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return name;
}

}  // namespace

QString FileDialog::getOpenFileName(QWidget* parent, const QString& openFile) {
    // Qt's window plugin has made this thread a COM apartment already; one
    // more initialisation only counts up, and is matched.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ComRef<IFileOpenDialog> dialog;
    QString name;
    if (SUCCEEDED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_PPV_ARGS(dialog.Out())))) {
        const std::wstring title = TableString(AFX_IDS_OPENFILE).toStdWString();
        const std::wstring filterName = TableString(AFX_IDS_ALLFILTER).toStdWString();
        // "*.*" is every name on Windows, one without a dot too.
        const COMDLG_FILTERSPEC filter{filterName.c_str(), L"*.*"};
        dialog->SetTitle(title.c_str());
        dialog->SetFileTypes(1, &filter);
        FILEOPENDIALOGOPTIONS options = 0;
        dialog->GetOptions(&options);
        dialog->SetOptions(options | FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST | FOS_FORCEFILESYSTEM);
        // It opens where Qt's dialog does elsewhere. SetFolder, not
        // SetDefaultFolder: the system would otherwise prefer the folder it
        // remembers for the program.
        const QString start = m_folder.Start(openFile);
        ComRef<IShellItem> folder;
        if (!start.isEmpty() && SUCCEEDED(SHCreateItemFromParsingName(
                                    QDir::toNativeSeparators(start).toStdWString().c_str(), nullptr,
                                    IID_PPV_ARGS(folder.Out())))) {
            dialog->SetFolder(&*folder);
        }
        HWND owner =
            parent != nullptr ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
        if (SUCCEEDED(dialog->Show(owner))) {
            name = ChosenFile(*dialog);
        }
    }
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    m_folder.Chosen(name);
    return name;
}

}  // namespace drusk
