// The profile's file as the program finds it: what it keeps, what it leaves
// alone, and where it is never written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "shell/profile.h"
#include "tests/support/child_process.h"
#include "tests/support/named_case.h"

namespace drusk {

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Removes the profile and its company folder, as before the test.
void RemoveProfile(const QString& location) {
    QFileInfo(location).isDir() ? QDir(location).removeRecursively() : QFile::remove(location);
    QDir().rmdir(QFileInfo(location).path());
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Sets an environment variable (or unsets it, for nullopt) until destroyed.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, std::optional<QByteArray> value)
        : m_name(name),
          m_saved(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                  : std::nullopt) {
        Set(value);
    }
    ~EnvironmentVariable() { Set(m_saved); }

private:
    void Set(const std::optional<QByteArray>& value) {
        if (value) {
            qputenv(m_name, *value);
        } else {
            qunsetenv(m_name);
        }
    }

    const char* m_name;
    std::optional<QByteArray> m_saved;
};

// Starts and exits as the program does: load, then save.
void StartAndExit() {
    CProfile profile;
    profile.Load();
    profile.Save();
}

// What another program (or an editor) left in the profile's file, and what
// two starts of this one leave there.
struct KeptCase : NamedCase {
    QByteArray before;
    QByteArray after;
    int read;
};

class ProfileBytes : public testing::TestWithParam<KeptCase> {};

TEST_P(ProfileBytes, TwoStartsKeepEveryByteAndAddOnlyTheGroup) {
    const QString location = CProfile::Location();
    WriteAll(location, GetParam().before);
    StartAndExit();
    StartAndExit();
    EXPECT_EQ(ReadAll(location), GetParam().after);
    CProfile profile;
    profile.Load();
    EXPECT_EQ(profile.PreviewPages(), GetParam().read);
    RemoveProfile(location);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileBytes,
    testing::Values(
        KeptCase{"NoFinalLineEnd", "[Other]\nkey=value", "[Other]\nkey=value\n[Settings]\n", 0},
        KeptCase{"FinalLineEnd", "[Other]\nkey=value\n", "[Other]\nkey=value\n[Settings]\n", 0},
        KeptCase{"CrLfLines", "[Other]\r\nkey=value\r\n", "[Other]\r\nkey=value\r\n[Settings]\n",
                 0},
        KeptCase{"GroupAmongOthers", "[A]\nx = 1 ; note\n[Settings]\n[B]\ny=2",
                 "[A]\nx = 1 ; note\n[Settings]\n[B]\ny=2", 0},
        KeptCase{"ValueWrittenLoosely", "[Settings]\nPreviewPages = 3\n[Other]\nk=v",
                 "[Settings]\nPreviewPages = 3\n[Other]\nk=v", 3},
        KeptCase{"ValueTooLargeForAnInt", "[Settings]\nPreviewPages=99999999999\n",
                 "[Settings]\nPreviewPages=99999999999\n", 0},
        KeptCase{"ValueNotANumber", "[Settings]\nPreviewPages=many\n",
                 "[Settings]\nPreviewPages=many\n", 0}),
    CaseName());

// Things at the profile's path that are no file to read or write.
struct NotAFileCase : NamedCase {
    enum Kind { Fifo, Folder, DanglingLink } kind;
};

class ProfileNotAFile : public testing::TestWithParam<NotAFileCase> {};

TEST_P(ProfileNotAFile, IsLeftAloneAndTheProgramRunsOnTheDefaults) {
    const QString location = CProfile::Location();
    const QByteArray path = QFile::encodeName(location);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(location).path()));
    switch (GetParam().kind) {
        case NotAFileCase::Fifo:
            ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
            break;
        case NotAFileCase::Folder:
            ASSERT_TRUE(QDir().mkpath(location + QStringLiteral("/inside")));
            break;
        case NotAFileCase::DanglingLink:
            ASSERT_EQ(::symlink("nowhere.conf", path.constData()), 0);
            break;
    }
    struct stat before;
    ASSERT_EQ(::lstat(path.constData(), &before), 0);

    // Opening a named pipe waits for a writer: in a child, so a hang ends
    // with the test's timeout instead of stalling the run.
    EXPECT_EQ(ExitCodeInChild([] {
                  CProfile profile;
                  profile.Load();
                  profile.Save();
                  return profile.PreviewPages();
              }),
              0);
    EXPECT_EQ(ExitCodeInChild([] { return CProfile().Unregister() ? 1 : 0; }), 0)
        << "Unregister reports a profile it did not remove";

    struct stat after;
    ASSERT_EQ(::lstat(path.constData(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(location).path() + QStringLiteral("/nowhere.conf")));
    if (GetParam().kind == NotAFileCase::Folder) {
        EXPECT_TRUE(QFileInfo(location + QStringLiteral("/inside")).isDir());
    }
    RemoveProfile(location);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileNotAFile,
                         testing::Values(NotAFileCase{"NamedPipe", NotAFileCase::Fifo},
                                         NotAFileCase{"Folder", NotAFileCase::Folder},
                                         NotAFileCase{"DanglingLink", NotAFileCase::DanglingLink}),
                         CaseName());

// Homes the profile cannot live in, with no XDG_CONFIG_HOME to say otherwise.
struct HomeCase : NamedCase {
    enum Kind { Unset, Empty, Relative, RegularFile, ReadOnlyFolder } kind;
};

class NoUsableHome : public testing::TestWithParam<HomeCase> {};

TEST_P(NoUsableHome, WritesNothingAnywhere) {
    QTemporaryDir scratch;
    std::optional<QByteArray> home;
    const QString file = scratch.filePath(QStringLiteral("home-file"));
    const QString readOnly = scratch.filePath(QStringLiteral("read-only"));
    switch (GetParam().kind) {
        case HomeCase::Unset:
            break;
        case HomeCase::Empty:
            home = QByteArray();
            break;
        case HomeCase::Relative:
            home = QByteArray("relative/home");
            break;
        case HomeCase::RegularFile:
            WriteAll(file, "x");
            home = QFile::encodeName(file);
            break;
        case HomeCase::ReadOnlyFolder:
            if (::geteuid() == 0) {
                GTEST_SKIP() << "permissions do not stop root";
            }
            ASSERT_TRUE(QDir().mkpath(readOnly));
            ASSERT_TRUE(
                QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            home = QFile::encodeName(readOnly);
            break;
    }
    const QString rootConfig = QStringLiteral("/.config/Local AppWizard-Generated Applications");
    const bool rootConfigBefore = QFileInfo::exists(rootConfig);
    const QString cwdConfig = QDir::current().filePath(QStringLiteral("relative"));
    const bool cwdConfigBefore = QFileInfo::exists(cwdConfig);
    {
        EnvironmentVariable xdg("XDG_CONFIG_HOME", std::nullopt);
        EnvironmentVariable homeVariable("HOME", home);
        EXPECT_TRUE(CProfile::Location().isEmpty()) << CProfile::Location().toStdString();
        StartAndExit();
        EXPECT_TRUE(CProfile().Unregister());
    }
    EXPECT_EQ(QFileInfo::exists(rootConfig), rootConfigBefore);
    EXPECT_EQ(QFileInfo::exists(cwdConfig), cwdConfigBefore);
    EXPECT_EQ(ReadAll(file), GetParam().kind == HomeCase::RegularFile ? "x" : "");
    EXPECT_TRUE(QDir(readOnly).isEmpty());
    QFile::setPermissions(readOnly,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoUsableHome,
                         testing::Values(HomeCase{"Unset", HomeCase::Unset},
                                         HomeCase{"Empty", HomeCase::Empty},
                                         HomeCase{"Relative", HomeCase::Relative},
                                         HomeCase{"RegularFile", HomeCase::RegularFile},
                                         HomeCase{"ReadOnlyFolder", HomeCase::ReadOnlyFolder}),
                         CaseName());

// Runs `body` in a child whose files cannot grow past `limit` bytes, as on a
// full disk: a write across the limit is cut short and the next one refused.
// The result is the child's exit code (0 when it ended normally).
int WithFileLimit(rlim_t limit, const std::function<void()>& body) {
    return ExitCodeInChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
        body();
        return 0;
    });
}

// The names in the profile's folder: no temporary or lock file may be left.
QStringList FolderEntries(const QString& location) {
    return QDir(QFileInfo(location).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// Another program's groups, big enough that a write of the whole file is cut
// by a limit on the way.
QByteArray OtherGroups(int lines) {
    QByteArray text = "[Other]\n; keep me\nk = a b\n\n";
    for (int i = 0; i < lines; ++i) {
        text += "key" + QByteArray::number(i) + " = some value ; " + QByteArray::number(i) + "\n";
    }
    return text;
}

TEST(ProfileWriteBack, ChangesOnlyItsOwnLineAndKeepsOtherGroupsByteForByte) {
    const QString location = CProfile::Location();
    const QByteArray others = OtherGroups(20);
    WriteAll(location, others + "[Settings]\nPreviewPages=3\n[Tail]\n  x  =  y");
    CProfile profile;
    profile.Load();
    ASSERT_EQ(profile.PreviewPages(), 3);
    // Something else changed the value while the program ran.
    WriteAll(location, others + "[Settings]\nPreviewPages=5\n[Tail]\n  x  =  y");
    profile.Save();
    EXPECT_EQ(ReadAll(location), others + "[Settings]\nPreviewPages=3\n[Tail]\n  x  =  y");
    EXPECT_EQ(FolderEntries(location), QStringList{QFileInfo(location).fileName()});
}

TEST(ProfileWriteBack, FollowsALinkToTheSettings) {
    const QString location = CProfile::Location();
    const QString target = QFileInfo(location).path() + QStringLiteral("/real.conf");
    WriteAll(target, "[Settings]\nPreviewPages=3\n");
    ASSERT_EQ(::symlink("real.conf", QFile::encodeName(location).constData()), 0);
    CProfile profile;
    profile.Load();
    WriteAll(target, "[Settings]\nPreviewPages=5\n");
    profile.Save();
    EXPECT_TRUE(QFileInfo(location).isSymLink());
    EXPECT_EQ(ReadAll(target), "[Settings]\nPreviewPages=3\n");
    QFile::remove(target);
    RemoveProfile(location);
}

// A disk that fills while the value is written back: the new file is cut
// short (at 4096 bytes, or at once), and the old one must stay whole.
class FullDiskAtExit : public testing::TestWithParam<rlim_t> {};

TEST_P(FullDiskAtExit, LeavesTheOldFileAndNoTemporaryOne) {
    const QString location = CProfile::Location();
    const QByteArray others = OtherGroups(500);
    ASSERT_GT(others.size(), 11000);
    WriteAll(location, others + "[Settings]\nPreviewPages=3\n");
    CProfile profile;
    profile.Load();
    const QByteArray changed = others + "[Settings]\nPreviewPages=5\n";
    WriteAll(location, changed);
    EXPECT_EQ(WithFileLimit(GetParam(), [&] { profile.Save(); }), 0)
        << "the exit did not end normally";
    EXPECT_EQ(ReadAll(location), changed);
    EXPECT_EQ(FolderEntries(location), QStringList{QFileInfo(location).fileName()});
}

INSTANTIATE_TEST_SUITE_P(Limits, FullDiskAtExit, testing::Values(rlim_t{4096}, rlim_t{256}));

// A disk that fills while the group is appended at start: the header must
// not be left torn ("[Sett"), whether the write is cut short or refused.
struct FullDiskCase : NamedCase {
    QByteArray before;
    rlim_t room;  // bytes the file may still grow by
};

class FullDiskAtStart : public testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDiskAtStart, LeavesTheFileAsItWas) {
    const QString location = CProfile::Location();
    WriteAll(location, GetParam().before);
    EXPECT_EQ(WithFileLimit(GetParam().before.size() + GetParam().room,
                            [] {
                                CProfile profile;
                                profile.Load();
                            }),
              0);
    EXPECT_EQ(ReadAll(location), GetParam().before);
    EXPECT_EQ(FolderEntries(location), QStringList{QFileInfo(location).fileName()});
    // With room again the next start appends the whole header.
    StartAndExit();
    EXPECT_EQ(ReadAll(location), GetParam().before + "[Settings]\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, FullDiskAtStart,
                         testing::Values(FullDiskCase{"CutShort", OtherGroups(10), 5},
                                         FullDiskCase{"Refused", OtherGroups(10), 0},
                                         FullDiskCase{"AfterATornHeader",
                                                      OtherGroups(10) + "[Sett\n", 1}),
                         CaseName());

TEST(ProfileLock, StartsAtTheSameMomentLeaveOneHeader) {
    const QString location = CProfile::Location();
    // A big profile keeps the first look at it slow enough for the starts to
    // overlap.
    WriteAll(location, OtherGroups(100000));
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < 20; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(gate[1]);
            char byte;
            while (::read(gate[0], &byte, 1) < 0 && errno == EINTR) {
            }
            CProfile profile;
            profile.Load();
            ::_exit(0);
        }
        ASSERT_GT(child, 0);
        children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);  // all start now
    for (const pid_t child : children) {
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(ReadAll(location).count("[Settings]"), 1);
    EXPECT_EQ(FolderEntries(location), QStringList{QFileInfo(location).fileName()});
}

TEST(ProfileLock, ALockThatIsNotFreedLeavesTheFileAlone) {
    const QString location = CProfile::Location();
    const QByteArray before = "[Other]\nk=v\n";
    WriteAll(location, before);
    QLockFile held(location + QStringLiteral(".lock"));
    ASSERT_TRUE(held.lock());
    // In a child, a process of its own, as another instance would be.
    EXPECT_EQ(ExitCodeInChild([] {
                  StartAndExit();
                  return 0;
              }),
              0);
    EXPECT_EQ(ReadAll(location), before);
    held.unlock();
    StartAndExit();
    EXPECT_EQ(ReadAll(location), before + "[Settings]\n");
}

TEST(ProfileHome, AWritableHomeHoldsTheProfileUnderDotConfig) {
    QTemporaryDir home;
    EnvironmentVariable xdg("XDG_CONFIG_HOME", std::nullopt);
    EnvironmentVariable homeVariable("HOME", QFile::encodeName(home.path()));
    EXPECT_EQ(CProfile::Location(),
              home.path() + QStringLiteral("/.config/Local AppWizard-Generated Applications/"
                                           "The Drusk v2.0.conf"));
    StartAndExit();
    EXPECT_EQ(ReadAll(CProfile::Location()), "[Settings]\n");
}

}  // namespace

}  // namespace drusk
