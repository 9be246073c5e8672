// Entry point of the GUI test programs: one QApplication on the platform the
// test target chose (offscreen), the modal watch that answers dialogs, and
// for every test a settings folder of its own and the current folder put back
// afterwards, so the whole program runs in one process as well as case by case.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "shell/profile_store.h"
#include "tests/support/modal_watch.h"

namespace {

// Off every screen, so no window a test shows has the mouse over it.
constexpr QPoint kMouseParking(-10000, -10000);

// Points the per-user settings at `folder`, for QSettings and for anything
// that asks the environment where they live. On Windows the program's
// settings are in the registry, which has no folder: they are removed
// instead, so that each test starts without them.
void UseSettingsFolder(const QString& folder) {
#ifdef Q_OS_WIN
    drusk::RemoveProfile();
#endif
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// What one test may change for the whole process is made fresh before it
// and put back after it: a test's profile, a folder it left beside the
// profile, a current folder it removed, a mouse it left resting where the
// next test's toolbar appears, or the window icon a program it started gave
// the application would otherwise meet the next test.
class FreshProcessState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        m_folder = QDir::currentPath();
        m_settings = std::make_unique<QTemporaryDir>();
        EXPECT_TRUE(m_settings->isValid());
        UseSettingsFolder(m_settings->path());
    }
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(drusk::modal_watch::Pending(), 0) << "a dialog the test expected never opened";
        drusk::modal_watch::Clear();
        QDir::setCurrent(m_folder);
        m_settings.reset();
#ifdef Q_OS_WIN
        drusk::RemoveProfile();
#endif
        QCursor::setPos(kMouseParking);
        QApplication::setWindowIcon(QIcon());
    }

    QString m_folder;
    std::unique_ptr<QTemporaryDir> m_settings;
};

}  // namespace

int main(int argc, char** argv) {
    // Listing needs no window system (test discovery runs without one).
    // InitGoogleTest takes its flags out of argv, so look before it runs.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) {
            testing::InitGoogleTest(&argc, argv);
            return RUN_ALL_TESTS();
        }
    }
    testing::InitGoogleTest(&argc, argv);
    // The tests read the program's English whatever the caller's locale;
    // so do the programs they start, which inherit this environment. Only
    // the language tests load a catalogue, by name.
    unsetenv("LANGUAGE");
    setenv("LC_ALL", "C.UTF-8", 1);
    // Settings must land in a scratch folder before anything creates a QSettings,
    // also what the QApplication itself may read before the first test.
    QTemporaryDir config;
    if (!config.isValid()) {
        return 2;
    }
    UseSettingsFolder(config.path());

    QApplication application(argc, argv);
    QCursor::setPos(kMouseParking);
    drusk::modal_watch::Install();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return RUN_ALL_TESTS();
}
