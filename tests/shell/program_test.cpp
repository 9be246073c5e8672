// The program as a process: what main() does before the window system and Qt
// get their say.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "child_process.h"
#include "named_case.h"

namespace drusk {

namespace {

const char* const kNoDisplay =
    "drusk2: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset)\n";

// drusk2 with `arguments`, no display of any kind, the settings in `config`
// and `platform` as QT_QPA_PLATFORM (none when empty). Waits for its end:
// a program that hangs is ended with the test by ctest's timeout.
struct Finished {
    int exitCode;
    QProcess::ExitStatus status;
    QByteArray errors;
};

Finished RunProgram(const QStringList& arguments, const QString& config, const QString& platform) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QLatin1String(name));
    }
    if (!platform.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    QProcess process;
    EndWithParent(process);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(DRUSK_APP_PATH), arguments);
    EXPECT_TRUE(process.waitForStarted());
    process.waitForFinished(-1);
    return {process.exitCode(), process.exitStatus(), process.readAllStandardError()};
}

QString ProfileIn(const QTemporaryDir& config) {
    return config.filePath(
        QStringLiteral("Local AppWizard-Generated Applications/The Drusk v2.0.conf"));
}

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
    EXPECT_EQ(run.errors, kNoDisplay);
    EXPECT_TRUE(QDir(config.path()).isEmpty()) << "nothing is touched before the display";
}

// Qt's own switches on the command line: the program reads them as its own
// (ignored), so the switches after them still count. The platform comes from
// QT_QPA_PLATFORM alone.
struct QtSwitchCase : NamedCase {
    QStringList arguments;
};

class QtSwitches : public testing::TestWithParam<QtSwitchCase> {};

TEST_P(QtSwitches, AreLeftToTheProgram) {
    QTemporaryDir config;
    const QString location = ProfileIn(config);
    WriteProfile(location);
    const Finished run = RunProgram(GetParam().arguments + QStringList{"-Unregister", "-Embedding"},
                                    config.path(), QStringLiteral("offscreen"));
    EXPECT_EQ(run.status, QProcess::NormalExit) << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(location)) << "-Unregister was taken by Qt";
}

INSTANTIATE_TEST_SUITE_P(Cases, QtSwitches,
                         testing::Values(QtSwitchCase{"None", {}},
                                         QtSwitchCase{"Platform", {"-platform", "nowhere"}},
                                         QtSwitchCase{"Style", {"-style"}}),
                         CaseName());

TEST(Program, UnregisterLeavesANamedPipeAtTheProfilesPathAlone) {
    QTemporaryDir config;
    const QString location = ProfileIn(config);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(location).path()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(location).constData(), 0600), 0);
    const Finished run = RunProgram({QStringLiteral("-Unregister"), QStringLiteral("-Embedding")},
                                    config.path(), QStringLiteral("offscreen"));
    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, 0);
    struct stat info;
    ASSERT_EQ(::lstat(QFile::encodeName(location).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

}  // namespace

}  // namespace drusk
