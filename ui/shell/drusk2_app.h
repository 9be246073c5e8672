#pragma once

#include <QByteArrayList>
#include <QObject>
#include <memory>

#include "commands/cmd_target.h"
#include "engine/list_source.h"
#include "shell/command_line.h"
#include "shell/profile.h"

namespace drusk {

class StartTexts;

class CDrusk2Doc;
class CDrusk2View;
class CMainFrame;
class FilePicker;
class MessageBoxes;

// The application object: start-up, the commands that belong to no window
// (About, Open, New, Exit), and the profile. Construct it on a running
// QApplication; a test starts the program exactly as main() does, with its
// own file picker and message boxes.
class CDrusk2App : public QObject, public CCmdTarget {
    Q_OBJECT
public:
    // `arguments`: the command line without the program's name, as bytes
    // (ArgumentsOf()). File > Open asks `files` for the name; every message
    // goes to `messages`; `lists` turns other trainers' lists into the list
    // drilled (nullptr: files are drilled as written). All three must outlive
    // the application object.
    CDrusk2App(QByteArrayList arguments, FilePicker& files, MessageBoxes& messages,
               const ListConverter* lists = nullptr, QObject* parent = nullptr);
    ~CDrusk2App() override;

    // The start-up sequence; it returns once the About box at start has been
    // closed. False when the program must end before its event loop (a named
    // file that cannot be opened, or Unregister): that is decided before the
    // main window is built, so MainFrame() stays nullptr then. Unregister
    // reports in a message box; a failure with -Embedding on standard error.
    // Also false when EndAsClosing() ended the program during the About box.
    bool InitInstance();

    // -Unregister where no window can be shown: removes the settings and says
    // how that went on standard error (success only without -Embedding),
    // worded through `texts`. Needs no QApplication. Returns the exit code:
    // 0 when no settings are left, else 1.
    static int UnregisterWithoutWindow(const CCommandLineInfo& info, const StartTexts& texts);

    // Saves the profile (except after Unregister; one the user protected is
    // left as it was and said so on standard error) and gives the exit code:
    // 1 when a file named on the command line could not be opened or
    // Unregister could not remove the settings, else 0.
    // Runs once; the event loop's end calls it too.
    int ExitInstance();

    // Ends the program as closing the main window does, from wherever it is:
    // every window closes (a modal dialog as if cancelled), the event loop
    // ends and ExitInstance() writes the settings back. During the start-up
    // sequence InitInstance() then returns false.
    void EndAsClosing();

    // The About box, modal over the main window.
    void OnAppAbout();
    // A new, untitled document.
    void OnFileNew();
    // The Open dialog, then the chosen file as OpenDocumentFile() opens it.
    void OnFileOpen();
    // Opens `name` (the file system's bytes) into the document unless it is
    // already the document's file: records it, retitles the frame and reruns
    // the form's initial update. On failure shows why and changes nothing;
    // returns false.
    bool OpenDocumentFile(const QByteArray& name);

    bool OnCmdMsg(int id) override;

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    CDrusk2Doc* Document() const { return m_document.get(); }
    CDrusk2View* View() const;
    const CProfile& Profile() const { return m_profile; }

private:
    bool ProcessShellCommand(const CCommandLineInfo& info);
    bool LoadDocument(const QByteArray& path);
    void ShowDocument();
    void OnAboutToQuit();
    // A message box with the exclamation icon and OK, as every message of the
    // program is shown.
    void ShowMessage(QWidget* owner, const QString& text);

    QByteArrayList m_arguments;
    FilePicker& m_files;
    MessageBoxes& m_messages;
    const ListConverter* const m_lists;
    CCommandLineInfo m_cmdInfo;
    CProfile m_profile;
    // The document outlives the frame, whose form refers to it.
    std::unique_ptr<CDrusk2Doc> m_document;
    std::unique_ptr<CMainFrame> m_mainFrame;
    int m_exitCode = 0;
    bool m_exited = false;
    bool m_endRequested = false;
};

}  // namespace drusk
