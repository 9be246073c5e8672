// Entry point of the GUI test programs: one QApplication on the platform the
// test target chose (offscreen), settings in a private folder, and the modal
// watch that answers dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>

#include "modal_watch.h"

namespace {

class ClearModalAnswers : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(modal_watch::Pending(), 0) << "a dialog the test expected never opened";
        modal_watch::Clear();
    }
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
    // Settings must land in a scratch folder before anything creates a QSettings.
    QTemporaryDir config;
    if (!config.isValid()) {
        return 2;
    }
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);

    QApplication application(argc, argv);
    modal_watch::Install();
    testing::UnitTest::GetInstance()->listeners().Append(new ClearModalAnswers);
    return RUN_ALL_TESTS();
}
