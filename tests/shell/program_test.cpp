// The program as a process: what main() does before the window system and Qt
// get their say.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/named_case.h"

namespace drusk {

namespace {

// Runs the built program as a child process and judges it from outside, by its exit code, its
// standard error and what is left in a scratch configuration folder. RunProgram is the common
// path: it clears the session's display variables, lays the case's own on top, points
// XDG_CONFIG_HOME at the test's folder and returns a Finished once the child has ended. The tests
// cover unreachable displays, -Unregister with and without a platform, the language of early
// messages, and Qt's own switches. Cases that name display :77 need it to be unused, so their
// tests skip when its socket exists.
const char* const kNoDisplay =
    "drusk2: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset)\n";

// drusk2 with `arguments`, no display of any kind, the settings in `config`
// and `platform` as QT_QPA_PLATFORM (none when empty). Waits for its end:
// a program that hangs is ended with the test by ctest's timeout.
struct Finished {
    int exitCode;
    // Check this along with exitCode: after a crash the exit code has no meaning.
    QProcess::ExitStatus status;
    // Standard error as raw bytes, compared without decoding; standard output is not handed back.
    QByteArray errors;
};

// Variables set on top, as name and value.
using Variables = std::vector<std::pair<const char*, QString>>;

// `lang` (LANG) the desktop's language alone, as a login sets it; otherwise
// the test's own locale, English.
Finished RunProgram(const QStringList& arguments, const QString& config, const QString& platform,
                    const Variables& variables = {}, const char* lang = nullptr) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A test run inside a desktop session would otherwise pass its working display on to the
    // child. XDG_RUNTIME_DIR goes too, because a relative WAYLAND_DISPLAY is looked up in it.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"}) {
        environment.remove(QLatin1String(name));
    }
    if (lang != nullptr) {
        // LC_ALL and LC_MESSAGES outrank LANG, and LANGUAGE can list other languages to try first,
        // so one left over from the tester's session would hide `lang`.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
            environment.remove(QLatin1String(name));
        }
        environment.insert(QStringLiteral("LANG"), QLatin1String(lang));
    }
    // An empty platform leaves the variable unset, which is not the same as setting it to an empty
    // string.
    if (!platform.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    // Comes after the removals so that a case can put a variable back: LANGUAGE "ru:de" survives
    // although it was cleared above together with LC_ALL.
    for (const auto& [name, value] : variables) {
        environment.insert(QLatin1String(name), value);
    }
    // Set last, so that nothing in `variables` can turn the child away from the scratch folder to
    // the tester's real settings.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    QProcess process;
    EndWithParent(process);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(DRUSK_APP_PATH), arguments);
    // EXPECT rather than ASSERT, since ASSERT returns without a value and this function must
    // return one.
    EXPECT_TRUE(process.waitForStarted());
    // The default wait gives up after 30 seconds, and the results would then be read from a child
    // still running; -1 waits without a limit.
    process.waitForFinished(-1);
    return {process.exitCode(), process.exitStatus(), process.readAllStandardError()};
}

// Must name the same path the program derives from XDG_CONFIG_HOME. If the two drift apart, the
// file planted by WriteProfile outlives -Unregister and the tests below fail.
QString ProfileIn(const QTemporaryDir& config) {
    return config.filePath(
        QStringLiteral("Local AppWizard-Generated Applications/The Drusk v2.0.conf"));
}

// Returns void because ASSERT needs that. A failed ASSERT leaves this helper alone, not the
// calling test. The file is closed, and so flushed, on return, before a child is started.
void WriteProfile(const QString& location) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(location).path()));
    QFile file(location);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\n");
}

TEST(Program, WithoutADisplaySaysSoInOneLineAndEnds) {
    QTemporaryDir config;
    const Finished run = RunProgram({QStringLiteral("words.txt")}, config.path(), QString());
    EXPECT_EQ(run.status, QProcess::NormalExit) << "Qt aborted";
    EXPECT_EQ(run.exitCode, 1);
    // Compared whole, so an additional warning from Qt on standard error fails the test as well.
    EXPECT_EQ(run.errors, kNoDisplay);
    EXPECT_TRUE(QDir(config.path()).isEmpty()) << "nothing is touched before the display";
}

// Displays that are named but cannot be reached: one line before Qt starts,
// which would abort the process (a crash to the desktop's reporter).
struct UnreachableCase : NamedCase {
    std::vector<std::pair<const char*, const char*>> variables;  // "@": a scratch folder
    // Without the line end, which the test adds.
    const char* line;
};

class UnreachableDisplay : public testing::TestWithParam<UnreachableCase> {};

TEST_P(UnreachableDisplay, SaysWhichInOneLineAndEnds) {
    // An X server for display 77 listens on this socket. If it exists, ":77" may well be reachable
    // and the expected message would not come.
    if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X77"))) {
        GTEST_SKIP() << "an X server runs at :77 here";
    }
    QTemporaryDir config;
    // Exists but stays empty, so the Wayland case fails on the missing socket and not on a missing
    // folder.
    QTemporaryDir runtime;
    Variables variables;
    // The scratch path is known only at run time, so the table writes "@" for it: XDG_RUNTIME_DIR
    // "@" becomes the path of `runtime`, while ":77" has no "@" and passes unchanged.
    for (const auto& [name, value] : GetParam().variables) {
        variables.emplace_back(
            name, QString::fromLatin1(value).replace(QLatin1Char('@'), runtime.path()));
    }
    const Finished run =
        RunProgram({QStringLiteral("words.txt")}, config.path(), QString(), variables);
    EXPECT_EQ(run.status, QProcess::NormalExit) << "Qt aborted";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, QByteArray(GetParam().line) + "\n");
    EXPECT_TRUE(QDir(config.path()).isEmpty()) << "nothing is touched before the display";
}

// With "wayland;xcb" neither display can be reached, and the one line names 'drusk-nowhere', from
// the first platform of the list, not ':77'. WaylandWithoutRuntimeFolder relies on RunProgram
// having removed XDG_RUNTIME_DIR, which leaves "wayland-0" without a folder to be looked up in.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreachableDisplay,
    testing::Values(
        UnreachableCase{"NoXServer",
                        {{"DISPLAY", ":77"}},
                        "drusk2: cannot reach the display ':77' (is an X server running there?)"},
        UnreachableCase{"NoWaylandSocket",
                        {{"WAYLAND_DISPLAY", "drusk-nowhere"}, {"XDG_RUNTIME_DIR", "@"}},
                        "drusk2: cannot reach the display 'drusk-nowhere' (is a Wayland "
                        "compositor running there?)"},
        UnreachableCase{"WaylandWithoutRuntimeFolder",
                        {{"WAYLAND_DISPLAY", "wayland-0"}},
                        "drusk2: cannot reach the display 'wayland-0' (is a Wayland compositor "
                        "running there?)"},
        UnreachableCase{"XcbChosenWithoutDisplay",
                        {{"QT_QPA_PLATFORM", "xcb"}},
                        "drusk2: cannot reach an X display (QT_QPA_PLATFORM asks for xcb, but "
                        "DISPLAY is unset)"},
        UnreachableCase{"NoneOfAListOfPlatforms",
                        {{"QT_QPA_PLATFORM", "wayland;xcb"},
                         {"DISPLAY", ":77"},
                         {"WAYLAND_DISPLAY", "drusk-nowhere"},
                         {"XDG_RUNTIME_DIR", "@"}},
                        "drusk2: cannot reach the display 'drusk-nowhere' (is a Wayland "
                        "compositor running there?)"}),
    CaseName());

// Removing the settings needs no window: without a display -Unregister is
// done all the same and reported on standard error.
struct UnregisterCase : NamedCase {
    const char* display;  // DISPLAY, or none when empty
    // Adds -Embedding, which silences the report of success but not that of a failure.
    bool embedding;
    bool configIsAFile;  // XDG_CONFIG_HOME names a file: nothing can be removed
    int exitCode;
    // Empty when nothing may be said at all.
    const char* line;  // "@": the settings file
};

class UnregisterWithoutDisplay : public testing::TestWithParam<UnregisterCase> {};

TEST_P(UnregisterWithoutDisplay, RemovesTheSettingsAndSaysHowItWent) {
    if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X77"))) {
        GTEST_SKIP() << "an X server runs at :77 here";
    }
    QTemporaryDir scratch;
    QString config = scratch.path();
    // A plain file stands where the configuration folder should be, so a path below it fails with
    // "Not a directory". Opening it for writing is enough to create it.
    if (GetParam().configIsAFile) {
        config = scratch.filePath(QStringLiteral("a-file"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString location = config + QStringLiteral(
                                          "/Local AppWizard-Generated Applications/The Drusk "
                                          "v2.0.conf");
    // Skipped for the file case: no folder can be made below a plain file, and the ASSERT in
    // WriteProfile would fail.
    if (!GetParam().configIsAFile) {
        WriteProfile(location);
    }
    QStringList arguments{QStringLiteral("-Unregister")};
    if (GetParam().embedding) {
        arguments << QStringLiteral("-Embedding");
    }
    Variables variables;
    // An empty string means that DISPLAY stays unset, as RunProgram left it, instead of being set
    // to nothing.
    if (*GetParam().display != '\0') {
        variables.emplace_back("DISPLAY", QString::fromLatin1(GetParam().display));
    }
    const Finished run = RunProgram(arguments, config, QString(), variables);
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    QByteArray line = GetParam().line;
    // encodeName gives the path in the bytes used for file names, since the comparison is made on
    // raw output.
    line.replace('@', QFile::encodeName(location));
    // Silence is expected as no bytes whatever; a lone line end would fail.
    EXPECT_EQ(run.errors, line.isEmpty() ? line : line + "\n");
    // Holds in the failing cases too, where nothing can exist below a plain file; there the exit
    // code and the message carry the check.
    EXPECT_FALSE(QFileInfo::exists(location));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(location).path())) << "the empty company folder";
}

// Kept without its line end, like the other expected lines, because the test appends it.
const char* const kRemoved =
    "drusk2: System registry entries have been removed and the INI file (if any) was deleted.";

// An unreachable display gives the same result as none, so the removal does not hang on the
// display check. The last two rows differ only in -Embedding and expect the same message and exit
// code 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnregisterWithoutDisplay,
    testing::Values(UnregisterCase{"NoDisplay", "", false, false, 0, kRemoved},
                    UnregisterCase{"UnreachableDisplay", ":77", false, false, 0, kRemoved},
                    UnregisterCase{"EmbeddingIsSilent", "", true, false, 0, ""},
                    UnregisterCase{"ConfigFolderIsAFile", "", false, true, 1,
                                   "drusk2: The settings could not be removed: @: Not a "
                                   "directory."},
                    UnregisterCase{"FailureIsSaidWithEmbedding", "", true, true, 1,
                                   "drusk2: The settings could not be removed: @: Not a "
                                   "directory."}),
    CaseName());

// What is said before the window exists speaks the desktop's language, chosen
// as the window chooses it; under C it is the English as it stands.
struct SpokenCase : NamedCase {
    const char* lang;  // LANG; LC_ALL, LC_MESSAGES and LANGUAGE unset
    // Applied after `lang` has cleared the locale variables, so LANGUAGE can be given here.
    std::vector<std::pair<const char*, const char*>> variables;
    bool unregister;     // -Unregister, else a list to drill
    bool configIsAFile;  // XDG_CONFIG_HOME names a file: nothing can be removed
    int exitCode;
    const char* line;  // "@": the settings file
};

class SpokenBeforeTheWindow : public testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenBeforeTheWindow, InTheDesktopsLanguage) {
    if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X77"))) {
        GTEST_SKIP() << "an X server runs at :77 here";
    }
    QTemporaryDir scratch;
    // Just a name so far: unless the case puts a file there, the folder does not exist. The
    // successful -Unregister rows therefore run with nothing to remove and still expect exit code
    // 0.
    QString config = scratch.filePath(QStringLiteral("config"));
    if (GetParam().configIsAFile) {
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Needed for the "@" in the failure message; no profile is written in this test.
    const QString location =
        config + QStringLiteral("/Local AppWizard-Generated Applications/The Drusk v2.0.conf");
    Variables variables;
    for (const auto& [name, value] : GetParam().variables) {
        // The tables are UTF-8, as are the expected lines, which are compared byte for byte with
        // what the child wrote.
        variables.emplace_back(name, QString::fromUtf8(value));
    }
    const Finished run = RunProgram(
        {GetParam().unregister ? QStringLiteral("-Unregister") : QStringLiteral("words.txt")},
        config, QString(), variables, GetParam().lang);
    EXPECT_EQ(run.status, QProcess::NormalExit) << "Qt aborted";
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    QByteArray line = GetParam().line;
    line.replace('@', QFile::encodeName(location));
    // The line end is added without a condition, since no row here expects silence.
    EXPECT_EQ(run.errors, line + "\n");
}

// The rows fix how the language is chosen. fr_CA gets the French text, and sv_SE, for which there
// is none, gets English. LANGUAGE "ru:de" beats LANG de_DE, and its first entry gives Russian. In
// the German failure message the system's reason, "Not a directory", is expected in English.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpokenBeforeTheWindow,
    testing::Values(
        SpokenCase{"NoDisplayGerman",
                   "de_DE.UTF-8",
                   {},
                   false,
                   false,
                   1,
                   "drusk2: keine Anzeige, auf der das Fenster erscheinen kann (DISPLAY und "
                   "WAYLAND_DISPLAY sind nicht gesetzt)"},
        SpokenCase{"NoDisplayUnderC",
                   "C",
                   {},
                   false,
                   false,
                   1,
                   "drusk2: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are "
                   "unset)"},
        SpokenCase{"NoDisplayUnderEnglish",
                   "en_GB.UTF-8",
                   {},
                   false,
                   false,
                   1,
                   "drusk2: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are "
                   "unset)"},
        SpokenCase{"NoDisplayWithoutACatalogue",
                   "sv_SE.UTF-8",
                   {},
                   false,
                   false,
                   1,
                   "drusk2: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are "
                   "unset)"},
        SpokenCase{"NoDisplayCountryFallsBack",
                   "fr_CA.UTF-8",
                   {},
                   false,
                   false,
                   1,
                   "drusk2: aucun affichage où montrer la fenêtre (DISPLAY et WAYLAND_DISPLAY ne "
                   "sont pas définies)"},
        SpokenCase{"NoDisplayLanguageListFirst",
                   "de_DE.UTF-8",
                   {{"LANGUAGE", "ru:de"}},
                   false,
                   false,
                   1,
                   "drusk2: нет дисплея, на котором можно показать окно (DISPLAY и "
                   "WAYLAND_DISPLAY не заданы)"},
        SpokenCase{"NoXServerGerman",
                   "de_DE.UTF-8",
                   {{"DISPLAY", ":77"}},
                   false,
                   false,
                   1,
                   "drusk2: die Anzeige „:77“ ist nicht erreichbar (läuft dort ein X-Server?)"},
        SpokenCase{"NoXServerUnderC",
                   "C",
                   {{"DISPLAY", ":77"}},
                   false,
                   false,
                   1,
                   "drusk2: cannot reach the display ':77' (is an X server running there?)"},
        SpokenCase{"XcbWithoutDisplayGerman",
                   "de_DE.UTF-8",
                   {{"QT_QPA_PLATFORM", "xcb"}},
                   false,
                   false,
                   1,
                   "drusk2: keine X-Anzeige erreichbar (QT_QPA_PLATFORM verlangt xcb, aber "
                   "DISPLAY ist nicht gesetzt)"},
        SpokenCase{"UnregisterGerman",
                   "de_DE.UTF-8",
                   {},
                   true,
                   false,
                   0,
                   "drusk2: Die Einträge in der Registrierung wurden entfernt und die INI-Datei "
                   "(falls vorhanden) wurde gelöscht."},
        SpokenCase{"UnregisterUnderC",
                   "C",
                   {},
                   true,
                   false,
                   0,
                   "drusk2: System registry entries have been removed and the INI file (if any) "
                   "was deleted."},
        SpokenCase{"UnregisterFailedGerman",
                   "de_DE.UTF-8",
                   {},
                   true,
                   true,
                   1,
                   "drusk2: Die Einstellungen konnten nicht entfernt werden: @: Not a "
                   "directory."},
        SpokenCase{"UnregisterJapanese",
                   "ja_JP.UTF-8",
                   {},
                   true,
                   false,
                   0,
                   "drusk2: システム レジストリのエントリを削除し、INI ファイル (あれば) "
                   "も削除しました。"}),
    CaseName());

// Qt's own switches on the command line: the program reads them as its own
// (ignored), so the switches after them still count. The platform comes from
// QT_QPA_PLATFORM alone.
struct QtSwitchCase : NamedCase {
    // Placed in front of -Unregister, so that a switch which swallows its neighbour shows up.
    QStringList arguments;
};

class QtSwitches : public testing::TestWithParam<QtSwitchCase> {};

TEST_P(QtSwitches, AreLeftToTheProgram) {
    QTemporaryDir config;
    const QString location = ProfileIn(config);
    WriteProfile(location);
    // The offscreen platform lets Qt start without a display, and -Embedding keeps a successful
    // removal quiet.
    const Finished run = RunProgram(GetParam().arguments + QStringList{"-Unregister", "-Embedding"},
                                    config.path(), QStringLiteral("offscreen"));
    // Shows what the child wrote, since its standard error is not compared here and would
    // otherwise be lost on a failure.
    EXPECT_EQ(run.status, QProcess::NormalExit) << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(location)) << "-Unregister was taken by Qt";
}

// "-style" comes without a value: if Qt took it, it would take "-Unregister" as the style's name
// and the profile would stay. "-platform nowhere", if Qt obeyed it, would override offscreen and
// the program could not start. "None" shows that the removal works without such switches.
INSTANTIATE_TEST_SUITE_P(Cases, QtSwitches,
                         testing::Values(QtSwitchCase{"None", {}},
                                         QtSwitchCase{"Platform", {"-platform", "nowhere"}},
                                         QtSwitchCase{"Style", {"-style"}}),
                         CaseName());

TEST(Program, UnregisterLeavesANamedPipeAtTheProfilesPathAlone) {
    QTemporaryDir config;
    const QString location = ProfileIn(config);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(location).path()));
    // Mode 0600 lets the owner read and write, so the refusal must come from the kind of the file
    // and not from missing rights.
    ASSERT_EQ(::mkfifo(QFile::encodeName(location).constData(), 0600), 0);
    const Finished run = RunProgram({QStringLiteral("-Unregister"), QStringLiteral("-Embedding")},
                                    config.path(), QStringLiteral("offscreen"));
    EXPECT_EQ(run.status, QProcess::NormalExit);
    // -Embedding was given here too, yet the refusal has to be reported.
    EXPECT_EQ(run.exitCode, 1) << "the settings were not removed";
    // Qt may warn on the way (no XDG_RUNTIME_DIR); the program's line is there.
    EXPECT_TRUE(run.errors.contains(
        "drusk2: The settings could not be removed: " + QFile::encodeName(location) +
        " is no settings file; it was left alone.\n"))
        << run.errors.toStdString();
    struct stat info;
    // lstat looks at the entry itself and does not follow a link; together with the type check
    // this shows that the pipe was neither deleted nor replaced by a regular file.
    ASSERT_EQ(::lstat(QFile::encodeName(location).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

}  // namespace

}  // namespace drusk
