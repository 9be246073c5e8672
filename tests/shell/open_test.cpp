// File > Open: the path recorded, the title, and the messages for files that
// cannot be opened.
#include <qpa/qwindowsysteminterface.h>
#include <unistd.h>
#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPushButton>

#include "document/file_paths.h"
#include "res/resource_ids.h"
#include "shell/dialog_folder.h"
#include "shell/file_dialog.h"
#include "shell/msg_box.h"
#include "tests/support/test_program.h"

namespace drusk {

namespace {

// Each test gets its own started program and scratch folder. A test writes files into the folder,
// sends their names through File > Open, then compares three results: the window title, the path
// held by the document, and the messages recorded instead of shown.
class OpenCommand : public testing::Test {
protected:
    void SetUp() override {
        m_run = std::make_unique<TestProgram>(QStringList{});
        // A failed assertion in SetUp keeps the test body from running, so the bodies can use
        // m_run without checking it.
        ASSERT_TRUE(m_run->Start());
    }

    // File > Open answered with `name`; a message it shows is answered too.
    void Open(const QString& name) {
        // The answer is set before the command is triggered, because the command asks for the name
        // while it runs.
        m_run->Files().Choose(name);
        m_run->Trigger("ID_FILE_OPEN");
    }
    RecordingMessageBoxes& Messages() { return m_run->Messages(); }

    QString Title() { return m_run->Frame().windowTitle(); }
    // The document holds the path as bytes, so the tests compare it with QFile::encodeName of the
    // path and not with the QString itself.
    QByteArray Recorded() { return m_run->Doc().m_strVocabPath; }

    ScratchFolder m_folder;
    // Members are destroyed in reverse order, so the program goes before the folder it has files
    // open from or recorded in.
    std::unique_ptr<TestProgram> m_run;
};

TEST_F(OpenCommand, RecordsTheFullPathAndRetitlesTheWindow) {
    const QString path = m_folder.Write("words.txt", "Hund+dog\n");
    // Checked before opening, so that the title seen afterwards can only come from the Open
    // command.
    EXPECT_EQ(Title(), AppTitle("Untitled"));
    Open(path);
    EXPECT_EQ(Title(), AppTitle("words.txt"));
    EXPECT_EQ(Recorded(), QFile::encodeName(path));
    EXPECT_EQ(Messages().Count(), 0);
}

// A name that is not ASCII is the same name in the title and the same file
// for the engine: the picker's text becomes the path's UTF-8 bytes.
TEST_F(OpenCommand, ANameThatIsNotAsciiOpensItsFile) {
    const QString path = m_folder.Write("w\u00f6rter.txt", "Hund+dog\n");
    Open(path);
    EXPECT_EQ(Messages().Count(), 0) << Messages().LastText().toStdString();
    EXPECT_EQ(Title(), AppTitle("w\u00f6rter.txt"));
    EXPECT_EQ(Recorded(), path.toUtf8());
}

#ifndef Q_OS_WIN
// Windows shows the system's own file dialog, which has no widgets to look at.
TEST(FileDialog, AsksForOneExistingFileOfAnyName) {
    QString title;
    QStringList filters, patterns;
    bool existingOnly = false;
    modal_watch::Expect([&](QWidget& widget) {
        auto* dialog = qobject_cast<QFileDialog*>(&widget);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        existingOnly = dialog->fileMode() == QFileDialog::ExistingFile &&
                       dialog->acceptMode() == QFileDialog::AcceptOpen;
        if (auto* model = dialog->findChild<QFileSystemModel*>()) {
            patterns = model->nameFilters();
        }
        dialog->reject();
    });
    FileDialog files;
    EXPECT_TRUE(files.getOpenFileName(nullptr, QString()).isEmpty()) << "Cancel chooses nothing";
    EXPECT_EQ(title, "Open");
    EXPECT_EQ(filters, QStringList({"All Files (*.*)"}));
    EXPECT_TRUE(existingOnly);
    // A name without a dot must show too, though the label reads "*.*".
    EXPECT_EQ(patterns, QStringList({"*"}));
}
#endif

// Enter on a typed path reaches the completer's list when it is up; the
// dialog must not go while that list is open, or the window it was opened
// from never becomes the active window again and a screen reader hears
// nothing more from it.
TEST(FileDialog, EnterOnATypedPathWithTheCompletionsUpLeavesTheOwnerActive) {
    ScratchFolder folder;
    const QString path = folder.Write("second.txt", "Baum+tree\n");
    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    // What a window manager does when a dialog goes: it activates the window
    // below it at once (the offscreen platform does not).
    struct WindowManager : QObject {
        QWidget* owner = nullptr;
        bool popupAtClose = false;
        QWidget* activated = nullptr;  // Qt's active window after the activation
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Hide && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->isWindow() &&
                qobject_cast<QFileDialog*>(watched) != nullptr) {
                popupAtClose = QApplication::activePopupWidget() != nullptr;
                QWindowSystemInterface::handleWindowActivated<
                    QWindowSystemInterface::SynchronousDelivery>(owner->windowHandle());
                activated = QApplication::activeWindow();
            }
            return false;
        }
    } windowManager;
    windowManager.owner = &owner;
    bool listShown = false;
    modal_watch::Expect([&](QWidget& widget) {
        widget.installEventFilter(&windowManager);
        auto* field = widget.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        ASSERT_NE(field->completer(), nullptr);
        QAbstractItemView* list = field->completer()->popup();
        // The folder is listed in the background, and the dialog may clear
        // its name field as it settles: the last letter is typed again until
        // the completions are offered for the whole path.
        listShown = QTest::qWaitFor(
            [&] {
                if (!field->text().startsWith(path.chopped(1))) {
                    field->clear();
                    QTest::keyClicks(field, path.chopped(1));
                } else if (field->text() == path) {
                    QTest::keyClick(field, Qt::Key_Backspace);
                }
                QTest::keyClicks(field, path.right(1));
                return field->text() == path && list->isVisible();
            },
            5000);
        QTest::keyClick(list->isVisible() ? static_cast<QWidget*>(list) : field, Qt::Key_Return);
        if (widget.isVisible()) {
            ADD_FAILURE() << "Enter left the dialog open, its name field reading "
                          << field->text().toStdString();
            static_cast<QDialog&>(widget).reject();
        }
    });
    FileDialog files;
    EXPECT_EQ(files.getOpenFileName(&owner, QString()), path);
    ASSERT_TRUE(listShown) << "the completions never came up, so nothing was tried";
    EXPECT_FALSE(windowManager.popupAtClose) << "the dialog went with the completions still up";
    EXPECT_EQ(windowManager.activated, &owner);
}

// Open opens again in the folder of the file chosen last.
TEST(FileDialog, OpensInTheFolderOfTheFileChosenLast) {
    ScratchFolder folder;
    ASSERT_TRUE(QDir(folder.Root()).mkdir("lists"));
    const QString path = folder.Write("lists/words.txt", "Hund+dog\n");
    modal_watch::Expect([&](QWidget& widget) {
        auto* dialog = qobject_cast<QFileDialog*>(&widget);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    FileDialog files;
    ASSERT_EQ(files.getOpenFileName(nullptr, QString()), path);
    QString where;
    modal_watch::Expect([&](QWidget& widget) {
        auto* dialog = qobject_cast<QFileDialog*>(&widget);
        ASSERT_NE(dialog, nullptr);
        where = dialog->directory().absolutePath();
        dialog->reject();
    });
    EXPECT_TRUE(files.getOpenFileName(nullptr, QString()).isEmpty());
    EXPECT_EQ(where, QFileInfo(path).absolutePath());
}

// And in the folder of the open file, though it was named on the command
// line and never chosen in the dialog.
TEST(FileDialog, OpensInTheFolderOfTheOpenFile) {
    ScratchFolder folder;
    ASSERT_TRUE(QDir(folder.Root()).mkdir("lists"));
    const QString path = folder.Write("lists/words.txt", "Hund+dog\n");
    QString where;
    modal_watch::Expect([&](QWidget& widget) {
        auto* dialog = qobject_cast<QFileDialog*>(&widget);
        ASSERT_NE(dialog, nullptr);
        where = dialog->directory().absolutePath();
        dialog->reject();
    });
    FileDialog files;
    EXPECT_TRUE(files.getOpenFileName(nullptr, path).isEmpty());
    EXPECT_EQ(where, QFileInfo(path).absolutePath());
}

// The folder the dialog opens in after a few steps. Steps are parted by "|":
// "open F" asks for the dialog with F the open file ("open" alone: none is
// open), "chose F" is the user's choice in it (a choice of nothing is
// Cancel). "@" is a scratch folder holding a/x.txt and b/y.txt; `folder` is
// where the last "open" starts ("" where the dialog is left to choose).
struct StartFolderCase : NamedCase {
    const char* steps;
    const char* folder;
};

class StartFolder : public testing::TestWithParam<StartFolderCase> {};

TEST_P(StartFolder, IsTheFolderOfTheFileOpenedOrChosenLast) {
    ScratchFolder scratch;
    ASSERT_TRUE(QDir(scratch.Root()).mkpath("a"));
    ASSERT_TRUE(QDir(scratch.Root()).mkpath("b"));
    scratch.Write("a/x.txt", "Hund+dog\n");
    scratch.Write("b/y.txt", "Katze+cat\n");
    const auto inScratch = [&](QString text) {
        return text.replace(QLatin1Char('@'), scratch.Root());
    };
    DialogFolder folder;
    QString started = QStringLiteral("(never asked)");
    for (const QString& step : QString::fromLatin1(GetParam().steps).split(u'|')) {
        const QString file = inScratch(step.section(u' ', 1));
        if (step.startsWith(QLatin1String("open"))) {
            started = folder.Start(file);
        } else {
            ASSERT_TRUE(step.startsWith(QLatin1String("chose"))) << step.toStdString();
            folder.Chosen(file);
        }
    }
    const QString expected = inScratch(QString::fromLatin1(GetParam().folder));
    EXPECT_EQ(started, expected.isEmpty() ? expected : QDir::cleanPath(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartFolder,
    testing::Values(
        StartFolderCase{"NamedOnTheCommandLine", "open @/a/x.txt", "@/a"},
        StartFolderCase{"ChosenAndOpened", "open|chose @/b/y.txt|open @/b/y.txt", "@/b"},
        StartFolderCase{"ChosenAwayFromTheNamedFile",
                        "open @/a/x.txt|chose @/b/y.txt|open @/b/y.txt", "@/b"},
        // The chosen file could not be opened: the user goes on from there.
        StartFolderCase{"ChosenButRefused", "open @/a/x.txt|chose @/b/y.txt|open @/a/x.txt", "@/b"},
        StartFolderCase{"CancelledStaysPut", "open @/a/x.txt|chose|open @/a/x.txt", "@/a"},
        StartFolderCase{"NoFileAtAll", "open", ""},
        // Chosen with no file open, and refused.
        StartFolderCase{"NoFileAfterAChoice", "open|chose @/b/y.txt|open", "@/b"},
        StartFolderCase{"FileDeletedSince", "open @/a/gone.txt", "@/a"},
        StartFolderCase{"FolderGoneSince", "open @/gone/deeper/x.txt", "@"},
        StartFolderCase{"ChosenFolderGoneSince", "open|chose @/gone/y.txt|open", "@"}),
    CaseName());

TEST(MsgBox, ShowsTheTextAsItIsUnderTheProgramsCaption) {
    QString caption, text;
    // Format and icon start with values other than the expected ones, so a handler that never ran
    // cannot pass for a correct box.
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    modal_watch::Expect([&](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        icon = box->icon();
        buttons = box->standardButtons();
        // Ends the modal box, and makes Ok the value that Show is expected to return.
        box->button(QMessageBox::Ok)->click();
    });
    // A path may contain "<b>" or "&". Under Qt::AutoText this string could be taken for rich text
    // and lose its tags on screen, while text() would still return it whole; that is why the
    // format is checked as well as the text.
    const QString shown = QStringLiteral("<b>/tmp/a&b.txt</b> was not found.");
    MsgBox messages;
    EXPECT_EQ(messages.Show(nullptr, shown, QMessageBox::Warning, QMessageBox::Ok),
              QMessageBox::Ok);
    EXPECT_EQ(caption, "The Drusk v2.0");
    EXPECT_EQ(text, shown);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

TEST_F(OpenCommand, CancelChangesNothing) {
    const QString path = m_folder.Write("words.txt", "Hund+dog\n");
    Open(path);
    // A null name stands for Cancel. It follows a successful Open so that there is a title and a
    // path to lose.
    Open(QString());
    EXPECT_EQ(Title(), AppTitle("words.txt"));
    EXPECT_EQ(Recorded(), QFile::encodeName(path));
}

// What the program tells the file dialog is open when it asks for a file.
struct GivenFileCase : NamedCase {
    const char* commandLine;  // file named there (in the scratch folder), or nullptr
    const char* chosen;       // chosen by File > Open first, or nullptr
    const char* given;        // the open file the dialog is given, or "" for none
};

class OpenDialogGiven : public testing::TestWithParam<GivenFileCase> {};

TEST_P(OpenDialogGiven, TheOpenFile) {
    const GivenFileCase& c = GetParam();
    ScratchFolder folder;
    folder.Write("words.txt", "Hund+dog\n");
    const auto path = [&](const char* name) {
        return QFileInfo(folder.Path(QLatin1String(name))).absoluteFilePath();
    };
    TestProgram run(c.commandLine != nullptr ? QStringList{path(c.commandLine)} : QStringList());
    ASSERT_TRUE(run.Start());
    if (c.chosen != nullptr) {
        run.Open(path(c.chosen));
    }
    run.Open(QString());
    ASSERT_FALSE(run.Files().OpenFiles().isEmpty());
    // The program records the file's canonical path.
    EXPECT_EQ(run.Files().OpenFiles().last(),
              *c.given == '\0' ? QString() : QFileInfo(path(c.given)).canonicalFilePath());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenDialogGiven,
    testing::Values(GivenFileCase{"NamedOnTheCommandLine", "words.txt", nullptr, "words.txt"},
                    GivenFileCase{"ChosenBefore", nullptr, "words.txt", "words.txt"},
                    GivenFileCase{"NoneOpen", nullptr, nullptr, ""},
                    GivenFileCase{"AfterAChoiceRefused", "words.txt", "missing.txt", "words.txt"}),
    CaseName());

// Other names for the file already open; "@" is the scratch folder.
struct SameFileCase : NamedCase {
    const char* chosen;
};

// OpenCommand already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SameFileAgain : public OpenCommand, public testing::WithParamInterface<SameFileCase> {};

TEST_P(SameFileAgain, ReadsNothing) {
    const QString path = m_folder.Write("words.txt", "Hund+dog\n");
    // The folder "sub" must exist for "sub/.." to resolve, and "linked" points back to the scratch
    // folder, so "linked/words.txt" names the same file.
    ASSERT_TRUE(QDir(m_folder.Root()).mkdir("sub"));
    ASSERT_TRUE(QFile::link(m_folder.Root(), m_folder.Path("linked")));
    Open(path);
    // Gone now: reading it again would fail, so no message means no reading.
    ASSERT_TRUE(QFile::remove(path));
    // With the scratch folder at /tmp/x, "@/sub/../words.txt" becomes /tmp/x/sub/../words.txt. The
    // file is gone by now, so its sameness has to be told without looking the file itself up.
    Open(QString::fromLatin1(GetParam().chosen).replace(QLatin1Char('@'), m_folder.Root()));
    EXPECT_EQ(Messages().Count(), 0);
    EXPECT_EQ(Title(), AppTitle("words.txt"));
    // The path stays as first recorded, not in the spelling chosen the second time.
    EXPECT_EQ(Recorded(), QFile::encodeName(path));
}

INSTANTIATE_TEST_SUITE_P(Cases, SameFileAgain,
                         testing::Values(SameFileCase{"SameName", "@/words.txt"},
                                         SameFileCase{"DotDot", "@/sub/../words.txt"},
                                         SameFileCase{"ThroughALinkedFolder", "@/linked/words.txt"},
                                         SameFileCase{"DoubledSlash", "@//words.txt"}),
                         CaseName());

#ifdef Q_OS_LINUX
TEST_F(OpenCommand, ANameInAnotherLetterCaseIsAnotherFileOnLinux) {
    const QString lower = m_folder.Write("words.txt", "Hund+dog\n");
    const QString upper = m_folder.Write("Words.txt", "Katze+cat\n");
    Open(lower);
    Open(upper);
    EXPECT_EQ(Title(), AppTitle("Words.txt"));
    EXPECT_EQ(Recorded(), QFile::encodeName(upper));
}
#endif

TEST_F(OpenCommand, AnEmptyFileIsRecordedSoTitleAndStartAgree) {
    const QString words = m_folder.Write("words.txt", "Hund+dog\n");
    const QString empty = m_folder.Write("empty.txt", "");
    Open(empty);
    EXPECT_EQ(Title(), AppTitle("empty.txt"));
    EXPECT_EQ(Recorded(), QFile::encodeName(empty));

    Open(words);
    Open(empty);
    EXPECT_EQ(Title(), AppTitle("empty.txt"));
    EXPECT_EQ(Recorded(), QFile::encodeName(empty));
    EXPECT_EQ(Messages().Count(), 0);
}

#ifndef Q_OS_WIN
// Symbolic links are a POSIX system's; a Windows shortcut is followed by the
// system's dialog itself.
TEST_F(OpenCommand, ASymbolicLinkOpensItsTarget) {
    const QString target = m_folder.Write("words.txt", "Hund+dog\n");
    const QString link = m_folder.Path("link.txt");
    ASSERT_TRUE(QFile::link(target, link));
    Open(link);
    EXPECT_EQ(Title(), AppTitle("words.txt"));
    EXPECT_EQ(Recorded(), QFile::encodeName(target));
}
#endif

struct FailureCase : NamedCase {
    const char* chosen;   // in the scratch folder
    const char* message;  // "%1" the full path
};

class OpenFailure : public OpenCommand, public testing::WithParamInterface<FailureCase> {};

TEST_P(OpenFailure, ShowsWhyWithTheFullPathAndChangesNothing) {
    const QString words = m_folder.Write("words.txt", "Hund+dog\n");
    ASSERT_TRUE(QDir(m_folder.Root()).mkdir("folder"));
    Open(words);
    const QString chosen = m_folder.Path(QLatin1String(GetParam().chosen));

    Open(chosen);
    ASSERT_EQ(Messages().Count(), 1);
    EXPECT_EQ(Messages().LastText(),
              QString::fromLatin1(GetParam().message).arg(QDir::toNativeSeparators(chosen)));
    EXPECT_EQ(Messages().All()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(Messages().All()[0].parent, &m_run->Frame());
    EXPECT_EQ(Title(), AppTitle("words.txt"));
    EXPECT_EQ(Recorded(), QFile::encodeName(words));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenFailure,
    testing::Values(
        FailureCase{"MissingFile", "missing.txt", "%1 was not found."},
        FailureCase{"MissingFolder", "nowhere/words.txt", "%1 contains an invalid path."},
        FailureCase{"Folder", "folder", "Access to %1 was denied."},
        FailureCase{"FileUsedAsFolder", "words.txt/x.txt", "%1 contains an invalid path."},
        FailureCase{"SlashAfterAFileName", "words.txt/", "%1 contains an invalid path."}),
    CaseName());

#ifndef Q_OS_WIN
// Windows has no permission bits that deny reading.
TEST_F(OpenCommand, AnUnreadableFileIsAccessDenied) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not deny root";
    }
    const QString path = m_folder.Write("locked.txt", "Hund+dog\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    Open(path);
    EXPECT_EQ(Messages().LastText(), QStringLiteral("Access to %1 was denied.").arg(path));
    EXPECT_EQ(Title(), AppTitle("Untitled"));
}
#endif

TEST_F(OpenCommand, AFileOpenedDuringARunLeavesTheRunAlone) {
    const QString first = m_folder.Write("first.txt", "Hund+dog\n");
    const QString second = m_folder.Write("second.txt", "Katze+cat\n");
    Open(first);
    m_run->Trigger("ID_BUTTONS_START");
    const QString question =
        m_run->Frame().View()->findChild<QLineEdit*>(QStringLiteral("questionEdit"))->text();
    // A disabled Start command is the sign that a run is going. Without one, the checks after the
    // second Open would prove nothing.
    ASSERT_FALSE(m_run->Frame().Action(ID_BUTTONS_START)->isEnabled());

    Open(second);
    EXPECT_EQ(Title(), AppTitle("second.txt"));
    EXPECT_EQ(Recorded(), QFile::encodeName(second));
    EXPECT_FALSE(m_run->Frame().Action(ID_BUTTONS_START)->isEnabled()) << "still running";
    // The document now has the second file's path, while the form still shows the question taken
    // from the first.
    EXPECT_EQ(m_run->Frame().View()->findChild<QLineEdit*>(QStringLiteral("questionEdit"))->text(),
              question);
}

// The system's error numbers, mapped to the rows of the message table.
struct ErrnoCase : NamedCase {
    int error;
    // Whether the folder of the file exists. In the table below it decides between two rows for
    // ENOENT alone; the other errors are given with true.
    bool folderExists;
    int stringId;
};

class ErrorMessages : public testing::TestWithParam<ErrnoCase> {};

// Calls the mapping directly, which covers errors that are hard to bring about with real files,
// such as a full disk or a hardware fault.
TEST_P(ErrorMessages, MapToTheirRow) {
    EXPECT_EQ(FileErrorStringId(GetParam().error, GetParam().folderExists), GetParam().stringId);
}

// EXDEV stands for a number without a row of its own, which falls to the generic message. ENOMEM
// has a row, the one saying that the document failed to open.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorMessages,
    testing::Values(ErrnoCase{"NotFound", ENOENT, true, AFX_IDP_FILE_NOT_FOUND},
                    ErrnoCase{"FolderNotFound", ENOENT, false, AFX_IDP_FILE_BAD_PATH},
                    ErrnoCase{"NotAFolder", ENOTDIR, true, AFX_IDP_FILE_BAD_PATH},
                    ErrnoCase{"NameTooLong", ENAMETOOLONG, true, AFX_IDP_FILE_BAD_PATH},
                    ErrnoCase{"LinkLoop", ELOOP, true, AFX_IDP_FILE_BAD_PATH},
                    ErrnoCase{"TooManyOpen", EMFILE, true, AFX_IDP_FILE_TOO_MANY_OPEN},
                    ErrnoCase{"TooManyInSystem", ENFILE, true, AFX_IDP_FILE_TOO_MANY_OPEN},
                    ErrnoCase{"AccessDenied", EACCES, true, AFX_IDP_FILE_ACCESS_DENIED},
                    ErrnoCase{"NotPermitted", EPERM, true, AFX_IDP_FILE_ACCESS_DENIED},
                    ErrnoCase{"IsAFolder", EISDIR, true, AFX_IDP_FILE_ACCESS_DENIED},
                    ErrnoCase{"HardwareIo", EIO, true, AFX_IDP_FILE_HARD_IO},
                    ErrnoCase{"DiskFull", ENOSPC, true, AFX_IDP_FILE_DISKFULL},
                    ErrnoCase{"OutOfMemory", ENOMEM, true, AFX_IDP_FAILED_TO_OPEN_DOC},
                    ErrnoCase{"Unknown", EXDEV, true, AFX_IDP_FILE_GENERIC}),
    CaseName());

#ifdef EDQUOT
// Where the system has a number of its own for a used-up quota, the learner
// is told the disk is full.
TEST(ErrorMessages, AUsedUpQuotaIsAFullDisk) {
    // Kept out of the table because EDQUOT may be undefined, and an #ifdef inside the arguments of
    // a macro is undefined behaviour. The expected row is the one ENOSPC has.
    EXPECT_EQ(FileErrorStringId(EDQUOT, true), AFX_IDP_FILE_DISKFULL);
}
#endif

TEST(ErrorMessages, PutTheFullPathInTheirText) {
    EXPECT_EQ(FileErrorMessage(AFX_IDP_FILE_DISKFULL, "/a/b.txt"),
              "Disk full while accessing " + QDir::toNativeSeparators("/a/b.txt") + ".");
    EXPECT_EQ(FileErrorMessage(AFX_IDP_FAILED_TO_OPEN_DOC, "/a/b.txt"), "Failed to open document.");
}

}  // namespace

}  // namespace drusk
