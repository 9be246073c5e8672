// The window as a process in a hostile setting of its own: closed standard
// streams, limits on files, memory and file size, signals while it runs, a
// settings file the user protected, and a window system that cannot start.
// Each run waits for the program to open its list (by then the settings are
// read) or to end by itself; nothing waits on a clock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "tests/support/named_case.h"

extern char** environ;

namespace drusk {

namespace {

constexpr uid_t kOtherUser = 65534;  // nobody

const QByteArray kOurValue = "[Settings]\nPreviewPages=3\n";
const QByteArray kTheirValue = "[Settings]\nPreviewPages=5\n";

// How a run is started.
struct Launch {
    std::vector<std::string> variables;  // NAME=value, on top of the test's own
    std::vector<int> closedStreams;
    int resource = -1;  // a limit set in the child (RLIMIT_...), or none
    rlim_t limit = 0;
    bool asOtherUser = false;  // through setpriv; needs root
};

Launch WithVariable(const char* variable) {
    Launch launch;
    launch.variables.push_back(variable);
    return launch;
}

Launch WithLimit(int resource, rlim_t limit) {
    Launch launch;
    launch.resource = resource;
    launch.limit = limit;
    return launch;
}

// `launch` under the desktop language `lang` (LANG), as a login sets it: the
// test's own LC_ALL and LANGUAGE are emptied, which counts as unset.
Launch InLanguage(const char* lang, Launch launch) {
    for (const char* variable : {"LC_ALL=", "LC_MESSAGES=", "LANGUAGE="}) {
        launch.variables.push_back(variable);
    }
    launch.variables.push_back(std::string("LANG=") + lang);
    return launch;
}

struct Ended {
    bool exited = false;
    int code = -1;
    int signal = 0;
    std::string errors;
};

std::string ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    // In place, as another program would: the file keeps its owner and mode.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.toStdString();
    ASSERT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
    ::close(fd);
}

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A scratch folder with the settings folder, a runtime folder and a list.
class Scratch {
public:
    Scratch() {
        m_config = m_dir.filePath(QStringLiteral("config"));
        m_runtime = m_dir.filePath(QStringLiteral("runtime"));
        QDir().mkpath(m_config);
        QDir().mkpath(m_runtime);
        ::chmod(QFile::encodeName(m_runtime).constData(), 0700);
        WriteFile(List(), "a+b\nc+d\n");
    }
    QString Profile() const {
        return m_config +
               QStringLiteral("/Local AppWizard-Generated Applications/The Drusk v2.0.conf");
    }
    QString List() const { return m_dir.filePath(QStringLiteral("words.txt")); }
    QString Errors() const { return m_dir.filePath(QStringLiteral("errors.txt")); }
    QString Config() const { return m_config; }
    QString Runtime() const { return m_runtime; }
    // Everything the program is to reach becomes `user`'s.
    void GiveTo(uid_t user) const {
        for (const QString& path :
             {m_dir.path(), m_config, m_runtime, List(), QFileInfo(Profile()).path()}) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), user, user), 0);
        }
    }
    // The names in the settings folder, one a line.
    std::string ProfileFolder() const {
        return QDir(QFileInfo(Profile()).path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
            .join(QLatin1Char('\n'))
            .toStdString();
    }

private:
    QTemporaryDir m_dir;
    QString m_config;
    QString m_runtime;
};

// drusk2 on words.txt, offscreen, started as `launch` says.
class Window {
public:
    Window(const Scratch& scratch, const Launch& launch) : m_scratch(scratch) {
        m_watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        ::inotify_add_watch(m_watch, QFile::encodeName(scratch.List()).constData(), IN_OPEN);
        // The row's own first: the first of a name is the one taken.
        std::vector<std::string> variables = launch.variables;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string variable = *entry;
            bool ours = false;
            for (const char* name : {"DISPLAY=", "WAYLAND_", "QT_QPA_PLATFORM=", "XDG_RUNTIME_DIR=",
                                     "XDG_CONFIG_HOME=", "QT_SCALE_FACTOR="}) {
                ours = ours || variable.rfind(name, 0) == 0;
            }
            if (!ours) {
                variables.push_back(variable);
            }
        }
        variables.push_back("QT_QPA_PLATFORM=offscreen");
        variables.push_back("XDG_CONFIG_HOME=" + scratch.Config().toStdString());
        variables.push_back("XDG_RUNTIME_DIR=" + scratch.Runtime().toStdString());
        std::vector<std::string> args;
        if (launch.asOtherUser) {
            args = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
        }
        args.push_back(DRUSK_APP_PATH);
        args.push_back(scratch.List().toStdString());
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& variable : variables) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        const QByteArray errors = QFile::encodeName(scratch.Errors());
        m_pid = ::fork();
        if (m_pid == 0) {
            ::alarm(30);
            // As a shell starts it: the test program's threads may block
            // signals, which a child would inherit.
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            const int err = ::open(errors.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            ::dup2(err, STDERR_FILENO);
            ::close(err);
            for (int stream : launch.closedStreams) {
                ::close(stream);
            }
            if (launch.resource >= 0) {
                const rlimit limit{launch.limit, launch.limit};
                ::setrlimit(launch.resource, &limit);
            }
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        m_pidfd = static_cast<int>(::syscall(SYS_pidfd_open, m_pid, 0));
        // The list is opened once the settings have been read, or the
        // program ends before that.
        pollfd waits[2] = {{m_watch, POLLIN, 0}, {m_pidfd, POLLIN, 0}};
        while (::poll(waits, 2, -1) < 0 && errno == EINTR) {
        }
        m_opened = (waits[0].revents & POLLIN) != 0;
    }
    ~Window() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            Wait();
        }
        ::close(m_watch);
        ::close(m_pidfd);
    }

    bool OpenedTheList() const { return m_opened; }
    pid_t Pid() const { return m_pid; }

    Ended Stop(int signal) {
        ::kill(m_pid, signal);
        return Wait();
    }

    Ended Wait() {
        Ended ended;
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
        ended.exited = WIFEXITED(status);
        ended.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ended.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        ended.errors = ReadText(m_scratch.Errors());
        return ended;
    }

private:
    const Scratch& m_scratch;
    pid_t m_pid = -1;
    int m_watch = -1;
    int m_pidfd = -1;
    bool m_opened = false;
};

// The program ended by itself: one line on standard error and status 1.
struct StartCase : NamedCase {
    Launch launch;
    const char* line;  // the start of the one line
};

class WindowCannotStart : public testing::TestWithParam<StartCase> {};

TEST_P(WindowCannotStart, SaysWhyInOneLineWithStatus1) {
#ifdef __SANITIZE_ADDRESS__
    if (GetParam().launch.resource == RLIMIT_AS) {
        GTEST_SKIP() << "AddressSanitizer's shadow memory alone is past any such limit";
    }
#endif
    Scratch scratch;
    Window window(scratch, GetParam().launch);
    const Ended ended = window.Wait();
    EXPECT_FALSE(window.OpenedTheList());
    EXPECT_TRUE(ended.exited) << "signal " << ended.signal;
    EXPECT_EQ(ended.code, 1);
    EXPECT_EQ(ended.errors.rfind(GetParam().line, 0), 0u) << ended.errors;
    EXPECT_EQ(Occurrences(ended.errors, "\n"), 1) << ended.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowCannotStart,
    testing::Values(
        StartCase{"NoSuchPlatform", WithVariable("QT_QPA_PLATFORM=garbage"),
                  "drusk2: the window system 'garbage' (QT_QPA_PLATFORM) cannot be started; this "
                  "Qt has: "},
        StartCase{"EightFiles", WithLimit(RLIMIT_NOFILE, 8),
                  "drusk2: only 8 files may be open at once (ulimit -n); the window needs 64"},
        StartCase{"AddressSpace200MB", WithLimit(RLIMIT_AS, rlim_t{200} << 20),
                  "drusk2: the memory limit (ulimit -v 204800 kB) leaves no room for the threads "
                  "the window is drawn with"},
        // The same lines before the window exists, in the desktop's language.
        StartCase{"NoSuchPlatformGerman",
                  InLanguage("de_DE.UTF-8", WithVariable("QT_QPA_PLATFORM=garbage")),
                  "drusk2: das Fenstersystem „garbage“ (QT_QPA_PLATFORM) lässt sich nicht "
                  "starten; dieses Qt hat: "},
        StartCase{"NoSuchPlatformUnderC", InLanguage("C", WithVariable("QT_QPA_PLATFORM=garbage")),
                  "drusk2: the window system 'garbage' (QT_QPA_PLATFORM) cannot be started; this "
                  "Qt has: "},
        StartCase{"EightFilesGerman", InLanguage("de_DE.UTF-8", WithLimit(RLIMIT_NOFILE, 8)),
                  "drusk2: nur 8 Dateien dürfen gleichzeitig geöffnet sein (ulimit -n); das "
                  "Fenster braucht 64"},
        // Russian words a count of 22 otherwise than one of 8 or 21.
        StartCase{"TwentyTwoFilesRussian", InLanguage("ru_RU.UTF-8", WithLimit(RLIMIT_NOFILE, 22)),
                  "drusk2: одновременно могут быть открыты только 22 файла (ulimit -n); окну "
                  "нужно 64"},
        StartCase{"TwentyOneFilesRussian", InLanguage("ru_RU.UTF-8", WithLimit(RLIMIT_NOFILE, 21)),
                  "drusk2: одновременно может быть открыт только 21 файл (ulimit -n); окну "
                  "нужно 64"},
        StartCase{"EightFilesUnderC", InLanguage("C", WithLimit(RLIMIT_NOFILE, 8)),
                  "drusk2: only 8 files may be open at once (ulimit -n); the window needs 64"},
        StartCase{"AddressSpace200MBJapanese",
                  InLanguage("ja_JP.UTF-8", WithLimit(RLIMIT_AS, rlim_t{200} << 20)),
                  "drusk2: メモリ制限（ulimit -v 204800 kB）では、ウィンドウを描画するスレッドの"
                  "余地がありません"}),
    CaseName());

// A scale Qt cannot show a window at: the window runs at scale 1, with a
// warning in the desktop's language.
struct ScaleCase : NamedCase {
    const char* lang;  // LANG
    const char* line;
};

class UnusableScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(UnusableScale, RunsAtScale1WithAWarning) {
    Scratch scratch;
    Window window(scratch, InLanguage(GetParam().lang, WithVariable("QT_SCALE_FACTOR=0")));
    ASSERT_TRUE(window.OpenedTheList());
    const Ended ended = window.Stop(SIGTERM);
    EXPECT_EQ(ended.code, 0) << "signal " << ended.signal;
    EXPECT_EQ(Occurrences(ended.errors, GetParam().line), 1) << ended.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableScale,
    testing::Values(ScaleCase{"UnderC", "C",
                              "drusk2: QT_SCALE_FACTOR=0 is no scale a window can be "
                              "shown at; the window is shown at scale 1\n"},
                    ScaleCase{"German", "de_DE.UTF-8",
                              "drusk2: QT_SCALE_FACTOR=0 ist keine Skalierung, in der sich ein "
                              "Fenster zeigen lässt; das Fenster erscheint in Skalierung 1\n"},
                    ScaleCase{"Arabic", "ar_EG.UTF-8",
                              "drusk2: QT_SCALE_FACTOR=0 ليس مقياسًا يمكن عرض نافذة به؛ تُعرض "
                              "النافذة بالمقياس 1\n"}),
    CaseName());

TEST(WindowFaults, ClosedStandardStreamsGetTheNullDevice) {
    Scratch scratch;
    Launch closed;
    closed.closedStreams = {0, 1, 2};
    Window window(scratch, closed);
    ASSERT_TRUE(window.OpenedTheList());
    for (int stream = 0; stream <= 2; ++stream) {
        char target[PATH_MAX] = {};
        const std::string link =
            "/proc/" + std::to_string(window.Pid()) + "/fd/" + std::to_string(stream);
        ASSERT_GT(::readlink(link.c_str(), target, sizeof target - 1), 0);
        EXPECT_STREQ(target, "/dev/null") << "descriptor " << stream;
    }
    EXPECT_EQ(window.Stop(SIGTERM).code, 0);
}

// Something else changed our value while the window ran; the run ends by a
// signal. The write-back puts our value back as a closed window does, clears
// what earlier runs left (a new file never renamed, a lock never written) and
// leaves nothing of its own.
struct EndCase : NamedCase {
    int signal;
    bool emptyLockLeft;
};

class WindowEndedBySignal : public testing::TestWithParam<EndCase> {};

TEST_P(WindowEndedBySignal, KeepsTheSettingsAsClosingDoes) {
    Scratch scratch;
    WriteFile(scratch.Profile(), kOurValue);
    const QString leftover = scratch.Profile() + QStringLiteral(".Ab12Cd");
    WriteFile(leftover, "[Settings]\nPreviewPages=");
    const QString other = scratch.Profile() + QStringLiteral(".bak");
    WriteFile(other, "the user's own");
    if (GetParam().emptyLockLeft) {
        const QString lock = scratch.Profile() + QStringLiteral(".lock");
        WriteFile(lock, "");
        const timespec old[2] = {{std::time(nullptr) - 5, 0}, {std::time(nullptr) - 5, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(lock).constData(), old, 0), 0);
    }
    Window window(scratch, Launch());
    ASSERT_TRUE(window.OpenedTheList());
    WriteFile(scratch.Profile(), kTheirValue);
    const Ended ended = window.Stop(GetParam().signal);
    EXPECT_TRUE(ended.exited) << "signal " << ended.signal;
    EXPECT_EQ(ended.code, 0);
    EXPECT_EQ(ReadText(scratch.Profile()), kOurValue.toStdString());
    EXPECT_EQ(scratch.ProfileFolder(), "The Drusk v2.0.conf\nThe Drusk v2.0.conf.bak");
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowEndedBySignal,
                         testing::Values(EndCase{"Term", SIGTERM, false},
                                         EndCase{"Hangup", SIGHUP, false},
                                         EndCase{"Interrupt", SIGINT, false},
                                         EndCase{"AfterAnEmptyLock", SIGTERM, true}),
                         CaseName());

// A lock the window cannot read (another user's, mode 0) names no process
// that could be asked: a second old, it no longer holds the write-back off.
TEST(WindowFaults, AnOldUnreadableLockIsNoLongerHeld) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to run the window as another user";
    }
    Scratch scratch;
    WriteFile(scratch.Profile(), kOurValue);
    const QString lock = scratch.Profile() + QStringLiteral(".lock");
    WriteFile(lock, "12345\nother\nhost\n");
    ASSERT_EQ(::chmod(QFile::encodeName(lock).constData(), 0), 0);
    const timespec old[2] = {{std::time(nullptr) - 5, 0}, {std::time(nullptr) - 5, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(lock).constData(), old, 0), 0);
    scratch.GiveTo(kOtherUser);
    ASSERT_EQ(::chown(QFile::encodeName(scratch.Profile()).constData(), kOtherUser, kOtherUser), 0);
    Launch launch;
    launch.asOtherUser = true;
    Window window(scratch, launch);
    ASSERT_TRUE(window.OpenedTheList()) << ReadText(scratch.Errors());
    WriteFile(scratch.Profile(), kTheirValue);
    const Ended ended = window.Stop(SIGTERM);
    EXPECT_EQ(ended.code, 0) << "signal " << ended.signal;
    EXPECT_EQ(ReadText(scratch.Profile()), kOurValue.toStdString()) << ended.errors;
    EXPECT_EQ(scratch.ProfileFolder(), "The Drusk v2.0.conf");
}

TEST(WindowFaults, FileSizeLimitAtExitLeavesTheFileWholeAndTheProcessAlive) {
    Scratch scratch;
    QByteArray others = "[Other]\n";
    while (others.size() < 20000) {
        others += "key = a value another program keeps\n";
    }
    WriteFile(scratch.Profile(), others + kOurValue);
    Window window(scratch, WithLimit(RLIMIT_FSIZE, 4096));
    ASSERT_TRUE(window.OpenedTheList());
    WriteFile(scratch.Profile(), others + kTheirValue);
    const Ended ended = window.Stop(SIGTERM);
    EXPECT_EQ(ended.signal, 0) << "killed by the file-size limit";
    EXPECT_EQ(ended.code, 0);
    EXPECT_EQ(ReadText(scratch.Profile()), (others + kTheirValue).toStdString());
    EXPECT_EQ(scratch.ProfileFolder(), "The Drusk v2.0.conf");
}

// A settings file the user protected, changed by another program while the
// window runs: the write-back leaves it as it is and says so once.
struct ProtectedCase : NamedCase {
    const char* reason;
    bool needsRoot;
    bool asOtherUser;
};

class ProtectedSettings : public testing::TestWithParam<ProtectedCase> {};

TEST_P(ProtectedSettings, AreLeftAsTheyAreAndSaidSoOnce) {
    const ProtectedCase& row = GetParam();
    if (row.needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "needs root to hand the file to another user";
    }
    Scratch scratch;
    WriteFile(scratch.Profile(), kOurValue);
    const QByteArray path = QFile::encodeName(scratch.Profile());
    const std::string reason = row.reason;
    if (row.asOtherUser) {
        scratch.GiveTo(kOtherUser);  // root keeps the file, writable for all
        ASSERT_EQ(::chmod(path.constData(), 0666), 0);
    } else if (reason == "it is read-only") {
        ASSERT_EQ(::chmod(path.constData(), 0444), 0);
    } else if (reason == "it belongs to another user") {
        ASSERT_EQ(::chown(path.constData(), kOtherUser, kOtherUser), 0);
    } else if (reason == "it has other hard links") {
        ASSERT_EQ(::link(path.constData(), (path + ".link").constData()), 0);
    } else if (::setxattr(path.constData(), "user.drusk-test", "1", 1, 0) != 0) {
        GTEST_SKIP() << "no user attributes on this file system: " << std::strerror(errno);
    }
    struct stat before;
    ASSERT_EQ(::stat(path.constData(), &before), 0);
    Launch launch;
    launch.asOtherUser = row.asOtherUser;
    Window window(scratch, launch);
    ASSERT_TRUE(window.OpenedTheList()) << ReadText(scratch.Errors());
    WriteFile(scratch.Profile(), kTheirValue);
    const Ended ended = window.Stop(SIGTERM);
    EXPECT_EQ(ended.code, 0) << "signal " << ended.signal;
    EXPECT_EQ(ReadText(scratch.Profile()), kTheirValue.toStdString());
    struct stat after;
    ASSERT_EQ(::stat(path.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_nlink, before.st_nlink);
    const std::string line = "drusk2: " + std::string(path.constData()) + " was left as it is (" +
                             reason + "): the settings were not saved.\n";
    EXPECT_EQ(Occurrences(ended.errors, line), 1) << ended.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProtectedSettings,
    testing::Values(
        ProtectedCase{"ReadOnly", "it is read-only", false, false},
        ProtectedCase{"AnotherUsers", "it belongs to another user", true, false},
        ProtectedCase{"RootsFileAsAnotherUser", "it belongs to another user", true, true},
        ProtectedCase{"HardLinked", "it has other hard links", false, false},
        ProtectedCase{"ExtendedAttributes", "it has extended attributes", false, false}),
    CaseName());

}  // namespace

}  // namespace drusk
