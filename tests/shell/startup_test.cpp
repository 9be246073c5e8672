// Start-up: the sequence, the command line, the profile.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>

#include "form/about_dlg.h"
#include "res/resource_ids.h"
#include "shell/command_line.h"
#include "shell/profile.h"
#include "templates/res_images.h"
#include "tests/support/test_program.h"

namespace drusk {

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file, so tests that care
// about the difference check QFileInfo::exists() themselves. The callers are the Profile tests,
// which are left out on Windows; there the attribute stops the unused-function warning.
[[maybe_unused]] QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(StartUp, WithoutArgumentsShowsTheUntitledFrameUnderTheAboutBox) {
    TestProgram run({});
    bool frameShownFirst = false;
    QWidget* aboutOwner = nullptr;
    // The handler runs while InitInstance() is still inside the box. What is true at that moment,
    // such as the frame being visible, has to be copied into locals here and checked once the
    // start has returned.
    modal_watch::Expect([&](QWidget& dialog) {
        frameShownFirst = run.App().MainFrame()->isVisible();
        aboutOwner = dialog.parentWidget();
        run.aboutTitle = dialog.windowTitle();
        run.aboutTexts = modal_watch::TextsOf(dialog);
        // Closing the box ends its modal loop; until then InitInstance() does not return.
        dialog.close();
    });
    ASSERT_TRUE(run.App().InitInstance());

    EXPECT_TRUE(frameShownFirst);
    EXPECT_EQ(aboutOwner, run.App().MainFrame());
    EXPECT_EQ(run.aboutTitle, "About The Drusk v2.0");
    for (const char* text : {"The Drusk Version 2.0", "\u00A9 2026 The Drusk team", "Freeware",
                             "see README.md", "E-mail:", "Homepage:", "OK"}) {
        EXPECT_TRUE(run.aboutTexts.contains(QString::fromUtf8(text))) << text;
    }
    // Where the README is: the package's documentation folder, and on
    // Windows the folder the program is installed in.
#ifdef Q_OS_WIN
    const QString readme = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
#else
    const QString readme = QStringLiteral("/usr/share/doc/drusk2");
#endif
    EXPECT_TRUE(run.aboutTexts.contains(readme)) << readme.toStdString();
    EXPECT_EQ(run.Frame().windowTitle(), AppTitle("Untitled"));
    EXPECT_TRUE(run.Doc().m_strVocabPath.isEmpty());
    // The version the application reports to Qt is a number of its own, apart from the 2.0 in the
    // titles.
    EXPECT_EQ(QCoreApplication::applicationVersion(), "1.0.0.1");
}

TEST(StartUp, AboutCommandShowsTheBoxAgainAndEscClosesIt) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    QString title;
    // Start() has already dealt with the box shown at start, so the one opened by the command
    // needs a new expectation, set before the action is triggered.
    modal_watch::Expect([&](QWidget& dialog) {
        title = dialog.windowTitle();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    run.Trigger("ID_APP_ABOUT");
    EXPECT_EQ(title, "About The Drusk v2.0");
    // No modal widget may be left, which shows that Escape closed the box and that nothing else
    // opened in its place.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(AboutBox, EveryLineFitsItsBoxWhole) {
    // The dialog is never shown here, so the label widths compared below are those its constructor
    // leaves.
    CAboutDlg dialog(nullptr);
    int lines = 0;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        ++lines;
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_FALSE(label->wordWrap());
        // A line must fit at the dialog's own font size. Without this check, a label given a
        // smaller font would pass the width check below.
        EXPECT_EQ(label->font().pointSize(), dialog.font().pointSize()) << "shrunk to fit";
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
        // Both sides are booleans. For the heading the right side is false, so its tooltip must
        // not be empty; for each other line it is true, so there must be no tooltip.
        EXPECT_EQ(label->toolTip().isEmpty(), label->text() != "The Drusk Version 2.0");
    }
    // The count guards the loop: with no labels found, or with some left empty, the checks above
    // would pass without looking at them.
    EXPECT_EQ(lines, 7);
}

// Command lines that start the program with a file. "@" stands for the
// scratch folder, which is also the current folder.
struct FileStartCase : NamedCase {
    QStringList arguments;
    const char* title;      // document title after start
    // May include a folder, while the title holds the last part alone: "deep/deep.txt" is titled
    // "deep.txt".
    const char* vocabFile;  // file recorded, in the scratch folder
};

class CommandLineFile : public testing::TestWithParam<FileStartCase> {};

TEST_P(CommandLineFile, OpensTheFileBeforeTheWindowShows) {
    ScratchFolder folder;
    folder.Write("words.txt", "Hund+dog\n");
    // The second file exists and is valid, so the case that names both shows that it is passed
    // over, not that it failed to open.
    folder.Write("other.txt", "Katze+cat\n");
    folder.Write("two words.txt", "Maus+mouse\n");
    folder.Write("-words.txt", "Igel+hedgehog\n");
    ASSERT_TRUE(QDir(folder.Root()).mkpath("sub"));
    ASSERT_TRUE(QDir(folder.Root()).mkpath("deep/inner"));
    folder.Write("deep/deep.txt", "Fuchs+fox\n");
    // "linked/.." is "deep" to the file system, though the text reads "@".
    ASSERT_TRUE(QFile::link(folder.Path("deep/inner"), folder.Path("linked")));
    // Relative arguments are resolved against the current folder, so it has to be the scratch
    // folder before the program starts.
    ASSERT_TRUE(QDir::setCurrent(folder.Root()));
    QStringList arguments;
    // The loop takes each argument by value because replace() changes the string in place and the
    // test parameter is const.
    for (QString argument : GetParam().arguments) {
        arguments << argument.replace(QLatin1Char('@'), folder.Root());
    }

    TestProgram run(arguments);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.aboutTitle, "About The Drusk v2.0");
    EXPECT_TRUE(run.Frame().isVisible());
    EXPECT_EQ(run.Frame().windowTitle(), AppTitle(QLatin1String(GetParam().title)));
    // The recorded path is absolute whatever form the argument had: "words.txt" and
    // "@/sub/../words.txt" both end as "@/words.txt". For "linked/../deep.txt" the link leads to
    // deep/inner and ".." from there to deep, giving "@/deep/deep.txt". Shortening the text alone
    // would give "@/deep.txt", which does not exist.
    EXPECT_EQ(run.Doc().m_strVocabPath,
              QFile::encodeName(folder.Path(QLatin1String(GetParam().vocabFile))));
}

// In the cases with an ignored switch, the argument after it is still taken as the file. No switch
// here uses up "words.txt" as a value of its own, not even "-pt" or "-geometry".
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineFile,
    testing::Values(
        FileStartCase{"RelativeName", {"words.txt"}, "words.txt", "words.txt"},
        FileStartCase{"AbsolutePath", {"@/words.txt"}, "words.txt", "words.txt"},
        FileStartCase{"DotDotInPath", {"@/sub/../words.txt"}, "words.txt", "words.txt"},
        FileStartCase{
            "DotDotAfterALinkedFolder", {"linked/../deep.txt"}, "deep.txt", "deep/deep.txt"},
        FileStartCase{"DoubleDashThenADashName", {"--", "-words.txt"}, "-words.txt", "-words.txt"},
        FileStartCase{"NameWithSpaces", {"two words.txt"}, "two words.txt", "two words.txt"},
        FileStartCase{"SecondFileIgnored", {"words.txt", "other.txt"}, "words.txt", "words.txt"},
        FileStartCase{"PrintSwitchIgnored", {"-p", "words.txt"}, "words.txt", "words.txt"},
        FileStartCase{"PrintToSwitchIgnored", {"-pt", "words.txt"}, "words.txt", "words.txt"},
        FileStartCase{"DdeSwitchIgnored", {"-dde", "words.txt"}, "words.txt", "words.txt"},
        FileStartCase{"EmbeddingAccepted", {"-Embedding", "words.txt"}, "words.txt", "words.txt"},
        FileStartCase{"AutomationAccepted", {"-automation", "words.txt"}, "words.txt", "words.txt"},
        FileStartCase{
            "UnknownSwitchIgnored", {"-geometry", "words.txt"}, "words.txt", "words.txt"}),
    CaseName());

// The question the form shows after Start.
QString FirstQuestion(CDrusk2App& app) {
    // Takes the application itself, so that it serves tests using TestProgram and the one that
    // builds CDrusk2App directly. The files it is used with hold one pair, "Hund+dog", so the
    // first question is "Hund" whatever order the questions are asked in.
    EXPECT_TRUE(app.MainFrame()->ExecuteCommand(ID_BUTTONS_START));
    return app.View()->findChild<QLineEdit*>(QStringLiteral("questionEdit"))->text();
}

// A name that is not ASCII, given as the program's arguments give it (UTF-8
// on every platform), opens its file and titles the window.
TEST(CommandLineBytes, ANameThatIsNotAsciiOpensItsFileAndTitlesTheWindow) {
    ScratchFolder folder;
    const QString path = folder.Write("w\u00f6rter.txt", "Hund+dog\n");
    TestProgram run({path});
    ASSERT_TRUE(run.Start());
    // Any message box here would mean the name was misread on its way to the file, so its text is
    // printed on failure.
    EXPECT_EQ(run.Messages().Count(), 0) << run.Messages().LastText().toStdString();
    EXPECT_EQ(run.Doc().m_strVocabPath, path.toUtf8());
    EXPECT_EQ(run.Frame().windowTitle(), AppTitle("w\u00f6rter.txt"));
    EXPECT_EQ(FirstQuestion(run.App()), "Hund");
}

#ifndef Q_OS_WIN
// Windows names are UTF-16: every one of them is text.
TEST(CommandLineBytes, ANameThatIsNoValidTextOpensItsFile) {
    // The path is kept as bytes throughout. A QString cannot carry the lone byte E9 through a
    // UTF-8 conversion and back, so QFile and a QStringList of arguments are of no use here.
    ScratchFolder folder;
    // Latin-1 "café.txt", as old USB sticks hold it: no valid UTF-8.
    const QByteArray path = QFile::encodeName(folder.Root()) + "/caf\xe9.txt";
    // Opened with the C library because it takes the name's bytes as they are.
    std::FILE* file = std::fopen(path.constData(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("Hund+dog\n", file);
    std::fclose(file);

    QString aboutTitle;
    modal_watch::Expect(modal_watch::Record(&aboutTitle));
    // The picker and the message boxes are declared before the application, so they are destroyed
    // after it.
    FakeFilePicker files;
    RecordingMessageBoxes messages;
    CDrusk2App app(QByteArrayList{path}, files, messages);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(messages.Count(), 0);
    // Byte for byte the argument: the document's path has not been through a text conversion that
    // would replace E9.
    EXPECT_EQ(app.Document()->m_strVocabPath, path);
    EXPECT_EQ(FirstQuestion(app), "Hund");
}
#endif

#ifndef Q_OS_WIN
// Standard input replaced by a pipe for as long as the object lives. (On
// Windows there is no /dev/stdin to name.)
class PipedStdin {
public:
    explicit PipedStdin(const char* text) {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        // The text is written before anything reads, so it must fit into the pipe's buffer; a
        // longer one would block here for good. Closing the write end afterwards lets the reader
        // meet the end of the file after the text instead of waiting for more.
        EXPECT_EQ(::write(ends[1], text, std::strlen(text)),
                  static_cast<ssize_t>(std::strlen(text)));
        ::close(ends[1]);
        // Keeps a second descriptor for the real standard input, since dup2() below closes what
        // descriptor 0 held. The pipe's read end then lives on as descriptor 0, and its first
        // number can be closed.
        m_saved = ::dup(STDIN_FILENO);
        ::dup2(ends[0], STDIN_FILENO);
        ::close(ends[0]);
    }
    // Putting the saved descriptor back over 0 also closes the pipe's read end, as 0 was the last
    // descriptor for it in this process.
    ~PipedStdin() {
        ::dup2(m_saved, STDIN_FILENO);
        ::close(m_saved);
    }

private:
    int m_saved = -1;
};

TEST(CommandLineBytes, StandardInputFromAPipeIsKeptAsNamed) {
    // Declared before the program, so the pipe is in place before the start and stays until the
    // program is gone.
    PipedStdin input("Hund+dog\n");
    TestProgram run({"/dev/stdin"});
    ASSERT_TRUE(run.Start());
    // The path stays the name given and is not replaced by what it links to, which for a pipe is
    // no ordinary file name. That the question appears shows the pipe's text was read and kept, as
    // a pipe gives its data once.
    EXPECT_EQ(run.Doc().m_strVocabPath, "/dev/stdin");
    EXPECT_EQ(run.Frame().windowTitle(), AppTitle("stdin"));
    EXPECT_EQ(FirstQuestion(run.App()), "Hund");
}
#endif

TEST(StartUp, SwitchesAloneStartUntitled) {
    // Three switches of different kinds, none followed by a parameter: no file is named, so the
    // start takes the new-document way.
    TestProgram run({"-dde", "-Embedding", "-p"});
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.Frame().windowTitle(), AppTitle("Untitled"));
    EXPECT_TRUE(run.Doc().m_strVocabPath.isEmpty());
}

// A named file that cannot be opened: its message, then the program ends
// without its window and without the About box.
struct FailingStartCase : NamedCase {
    const char* argument;  // "@" is the scratch folder, also the current one
    const char* message;   // "%1" is the full path
    // What the message is expected to show for the argument: "missing.txt" becomes
    // "@/missing.txt", but "nowhere/../words.txt" keeps its ".." because the missing folder leaves
    // nothing to resolve it through.
    const char* fullPath;  // "@" is the scratch folder
};

class CommandLineFailure : public testing::TestWithParam<FailingStartCase> {};

TEST_P(CommandLineFailure, ShowsWhyAndEndsWithoutAWindow) {
    ScratchFolder folder;
    ASSERT_TRUE(QDir::setCurrent(folder.Root()));
    ASSERT_TRUE(QDir(folder.Root()).mkdir("folder"));
    folder.Write("words.txt", "Hund+dog\n");
    // Fills in the scratch folder. An argument without "@" comes back unchanged and so stays
    // relative, which tests the program's own way to the full path.
    const auto inFolder = [&](const char* text) {
        return QString::fromLatin1(text).replace(QLatin1Char('@'), folder.Root());
    };
    const QString argument = inFolder(GetParam().argument);
    const QString fullPath = inFolder(GetParam().fullPath);

    TestProgram run({argument});
    EXPECT_FALSE(run.StartFailing());
    // An ASSERT, because the next line takes the first message and would read past the end of an
    // empty list.
    ASSERT_EQ(run.Messages().Count(), 1);
    const RecordingMessageBoxes::Shown& shown = run.Messages().All()[0];
    EXPECT_EQ(shown.text,
              QString::fromLatin1(GetParam().message).arg(QDir::toNativeSeparators(fullPath)));
    EXPECT_EQ(shown.icon, QMessageBox::Warning);
    EXPECT_EQ(shown.buttons, QMessageBox::Ok);
    EXPECT_EQ(shown.parent, nullptr) << "no window is shown for the box to sit over";
    // Shown before any window of the program, the box has its icon all the same.
    EXPECT_EQ(QApplication::windowIcon().pixmap(QSize(32, 32)).toImage(),
              ProgramIcon().pixmap(QSize(32, 32)).toImage());
    EXPECT_EQ(run.App().MainFrame(), nullptr) << "no window is built for a start that ends";
    // The failed start ends with status 1. A start that ends after removing the profile also
    // returns false from InitInstance() but has status 0.
    EXPECT_EQ(run.App().ExitInstance(), 1);
}

// The wording depends on what is wrong. A missing last name "was not found"; a missing folder
// before it, or a file used as a folder as in "words.txt/", is "an invalid path"; an existing
// folder named as the file is "denied".
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineFailure,
    testing::Values(FailingStartCase{"MissingFile", "missing.txt", "%1 was not found.",
                                     "@/missing.txt"},
                    FailingStartCase{"MissingAbsoluteFile", "@/missing.txt", "%1 was not found.",
                                     "@/missing.txt"},
                    FailingStartCase{"MissingFolder", "@/nowhere/words.txt",
                                     "%1 contains an invalid path.", "@/nowhere/words.txt"},
                    // The system resolves "nowhere/.." only through a folder that exists.
                    FailingStartCase{"DotDotAfterAMissingFolder", "nowhere/../words.txt",
                                     "%1 contains an invalid path.", "@/nowhere/../words.txt"},
                    FailingStartCase{"SlashAfterAFileName", "words.txt/",
                                     "%1 contains an invalid path.", "@/words.txt/"},
                    FailingStartCase{"Folder", "folder", "Access to %1 was denied.", "@/folder"}),
    CaseName());

#ifndef Q_OS_WIN
// The profile as a file; on Windows it is a registry key.
TEST(Profile, EveryStartCreatesTheSettingsGroupAndStoresNothingElse) {
    const QString location = CProfile::Location();
    // Fails at once if an earlier test's profile is still there, since the file found later would
    // then prove nothing about this start.
    ASSERT_FALSE(QFileInfo::exists(location));
    {
        // The inner block destroys the program before the file is read, so that anything it stores
        // on its way out is included.
        TestProgram run({});
        ASSERT_TRUE(run.Start());
        EXPECT_EQ(run.App().ExitInstance(), 0);
    }
    // The group's header stands alone with no key below it; trimmed() takes off the line end.
    EXPECT_EQ(ReadAll(location).trimmed(), "[Settings]");
    EXPECT_TRUE(location.endsWith(
        QLatin1String("/Local AppWizard-Generated Applications/The Drusk v2.0.conf")))
        << location.toStdString();
}

struct PreviewPagesCase : NamedCase {
    // The whole text of the file; an empty value makes an empty file, not a missing one.
    QByteArray before;  // profile file before the start
    QByteArray after;   // what it holds after the program ended
    int read;
};

class PreviewPages : public testing::TestWithParam<PreviewPagesCase> {};

// The count is read at the start and the file looked at after the end. With no key the count is 0
// and none is added; a stored 0 stays as it was; a stored 3 is read as 3 and is still 3
// afterwards.
TEST_P(PreviewPages, IsWrittenBackOnlyWhenNotZero) {
    const QString location = CProfile::Location();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(location).path()));
    {
        // The block closes the file, which writes out its buffer, before the program reads it.
        QFile file(location);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().before);
    }
    {
        TestProgram run({});
        ASSERT_TRUE(run.Start());
        EXPECT_EQ(run.App().Profile().PreviewPages(), GetParam().read);
        run.App().ExitInstance();
    }
    EXPECT_EQ(ReadAll(location).trimmed(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewPages,
                         testing::Values(PreviewPagesCase{"Absent", "", "[Settings]", 0},
                                         PreviewPagesCase{"Zero", "[Settings]\nPreviewPages=0\n",
                                                          "[Settings]\nPreviewPages=0", 0},
                                         PreviewPagesCase{"Three", "[Settings]\nPreviewPages=3\n",
                                                          "[Settings]\nPreviewPages=3", 3}),
                         CaseName());

struct UnregisterCase : NamedCase {
    QStringList arguments;
    // Whether a box reports the removal; with "-Embedding" it is done without one.
    bool message;
};

class Unregister : public testing::TestWithParam<UnregisterCase> {};

TEST_P(Unregister, RemovesTheProfileThenEnds) {
    CProfile profile;
    // Load() creates the profile file, as the ASSERT below confirms, so the program has something
    // to remove.
    profile.Load();
    const QString location = CProfile::Location();
    ASSERT_TRUE(QFileInfo::exists(location));

    TestProgram run(GetParam().arguments);
    // InitInstance() returns false though nothing went wrong: it means that the program is not to
    // run on. The exit status tells success, 0, from failure.
    EXPECT_FALSE(run.StartFailing());
    EXPECT_EQ(run.App().MainFrame(), nullptr) << "no window is built for a start that ends";
    EXPECT_EQ(run.App().ExitInstance(), 0);

    EXPECT_FALSE(QFileInfo::exists(location));
    // The folder around the profile goes too, as nothing else is in it.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(location).path())) << "the empty company folder";
    if (GetParam().message) {
        ASSERT_EQ(run.Messages().Count(), 1);
        EXPECT_EQ(run.Messages().LastText(),
                  "System registry entries have been removed and the INI "
                  "file (if any) was deleted.");
        EXPECT_EQ(run.Messages().All()[0].icon, QMessageBox::Warning);
    } else {
        EXPECT_EQ(run.Messages().Count(), 0);
    }

    // The next normal start creates the profile again.
    TestProgram next({});
    // The first program object still exists here, but it has finished its work, so the file found
    // next comes from this start.
    ASSERT_TRUE(next.Start());
    EXPECT_TRUE(QFileInfo::exists(location));
}

// "words.txt" is not created for "WinsOverAFile". The single message expected is the one about the
// removal, so the file is not even tried once "-Unregister" is seen, although it comes first.
INSTANTIATE_TEST_SUITE_P(
    Cases, Unregister,
    testing::Values(UnregisterCase{"Unregister", {"-Unregister"}, true},
                    UnregisterCase{"AnyCase", {"-UNREGISTER"}, true},
                    UnregisterCase{"Unregserver", {"-unregserver"}, true},
                    UnregisterCase{"WinsOverAFile", {"words.txt", "-Unregister"}, true},
                    UnregisterCase{"EmbeddingIsSilent", {"-Unregister", "-Embedding"}, false}),
    CaseName());

TEST(Profile, UnregisterThatCannotRemoveTheSettingsSaysWhyAndEndsWithStatus1) {
    // The next test's settings folder is set afresh before it starts.
    ScratchFolder scratch;
    const QString file = scratch.Write(QStringLiteral("a-file"), "x");
    // The settings folder is now a regular file, so no path below it can be reached and the system
    // reports "Not a directory". This must be set before the program starts and works out where
    // its profile is.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(file));
    TestProgram run({QStringLiteral("-Unregister")});
    EXPECT_FALSE(run.StartFailing());
    EXPECT_EQ(run.App().ExitInstance(), 1);
    ASSERT_EQ(run.Messages().Count(), 1);
    EXPECT_EQ(run.Messages().LastText(),
              QStringLiteral("The settings could not be removed: ") + file +
                  QStringLiteral("/Local AppWizard-Generated Applications/The Drusk v2.0.conf: "
                                 "Not a directory."));
    // The file standing in the way is left with its content.
    EXPECT_EQ(ReadAll(file), "x");
}

TEST(Profile, UnregisterLeavesACompanyFolderThatHoldsOtherFiles) {
    CProfile profile;
    profile.Load();
    const QString location = CProfile::Location();
    // The folder is shared by programs of the same company name, so another program's settings can
    // lie beside this one's.
    const QString sibling = QFileInfo(location).path() + QStringLiteral("/Other Program.conf");
    {
        QFile file(sibling);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nx=1\n");
    }
    // Success means that this program's own file is gone; a folder that has to stay because of the
    // sibling does not count as a failure.
    EXPECT_TRUE(profile.Unregister());
    EXPECT_FALSE(QFileInfo::exists(location));
    EXPECT_EQ(ReadAll(sibling), "[General]\nx=1\n");
}
#endif

// How arguments are read, on POSIX where only "-" starts a switch.
struct ParseCase : NamedCase {
    // Bytes, as the program receives them, so that a name that is not valid text can be a case
    // too.
    QByteArrayList arguments;
    CCommandLineInfo::ShellCommand command;
    const char* fileName;
    bool embedded;
    bool automated;
};

class ParseCommandLineCases : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLineCases, ReadsSwitchesAndTheFirstParameter) {
    // Parsing needs no application and opens no file, so the names in the cases need not exist.
    const CCommandLineInfo info = ParseCommandLine(GetParam().arguments);
    EXPECT_EQ(info.m_nShellCommand, GetParam().command);
    EXPECT_EQ(info.m_strFileName, QByteArray(GetParam().fileName));
    EXPECT_EQ(info.m_bRunEmbedded, GetParam().embedded);
    EXPECT_EQ(info.m_bRunAutomated, GetParam().automated);
}

using Cmd = CCommandLineInfo;
// A switch counts wherever it stands before "--": "a.txt" then "-unregister" keeps the name but
// changes the command from FileOpen to AppUnregister. The first "--" is dropped and all after it
// are names, so "--", "--" opens a file called "--". Empty parameters and a lone "-" are passed
// over and do not count as the file.
const ParseCase kParseCases[] = {
    ParseCase{"Nothing", {}, Cmd::FileNew, "", false, false},
    ParseCase{"File", {"a.txt"}, Cmd::FileOpen, "a.txt", false, false},
#ifndef Q_OS_WIN
    ParseCase{"SlashStartsAPath", {"/tmp/a.txt"}, Cmd::FileOpen, "/tmp/a.txt", false, false},
#endif
    ParseCase{"FirstParameterWins", {"a.txt", "b.txt"}, Cmd::FileOpen, "a.txt", false, false},
    ParseCase{"EmptyParameterSkipped", {"", "b.txt"}, Cmd::FileOpen, "b.txt", false, false},
    ParseCase{"Embedding", {"-embedding"}, Cmd::FileNew, "", true, false},
    ParseCase{"Automation", {"-AUTOMATION"}, Cmd::FileNew, "", false, true},
    ParseCase{"PrintSwitchesChangeNothing",
              {"-p", "-pt", "-dde", "a.txt"},
              Cmd::FileOpen,
              "a.txt",
              false,
              false},
    ParseCase{"PrintSwitchCaseMatters", {"-P", "a.txt"}, Cmd::FileOpen, "a.txt", false, false},
    ParseCase{
        "UnregisterAfterFile", {"a.txt", "-unregister"}, Cmd::AppUnregister, "a.txt", false, false},
    ParseCase{"Unregserver", {"-Unregserver"}, Cmd::AppUnregister, "", false, false},
    ParseCase{"LoneDashIgnored", {"-"}, Cmd::FileNew, "", false, false},
    ParseCase{"DoubleDashEndsTheSwitches",
              {"--", "-words.txt"},
              Cmd::FileOpen,
              "-words.txt",
              false,
              false},
    ParseCase{"NoSwitchAfterDoubleDash",
              {"--", "-Unregister"},
              Cmd::FileOpen,
              "-Unregister",
              false,
              false},
    ParseCase{"SwitchBeforeDoubleDash",
              {"-Embedding", "--", "a.txt"},
              Cmd::FileOpen,
              "a.txt",
              true,
              false},
    ParseCase{"SecondDoubleDashIsAName", {"--", "--"}, Cmd::FileOpen, "--", false, false},
    ParseCase{"BytesKeptAsGiven", {"caf\xe9.txt"}, Cmd::FileOpen, "caf\xe9.txt", false, false},
};

// ValuesIn() takes the whole array, so a case added there becomes a test with no change here.
INSTANTIATE_TEST_SUITE_P(Cases, ParseCommandLineCases, testing::ValuesIn(kParseCases), CaseName());

}  // namespace

}  // namespace drusk
