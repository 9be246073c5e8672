// The lock-key indicators: reading the keyboard extension's notifications,
// and a frame that costs nothing for input to other windows.
#include <QLineEdit>
#include <QSignalSpy>
#include <array>
#include <cstring>

#include "shell/lock_keys.h"
#include "test_program.h"

namespace drusk {

namespace {

constexpr int kXkbBase = 85;  // the extension's first event code on a typical server

// A 32-byte X event: its code, the extension's event kind, the indicator word.
std::array<unsigned char, 32> Event(unsigned char code, unsigned char xkbType,
                                    std::uint32_t state) {
    std::array<unsigned char, 32> event{};
    event[0] = code;
    event[1] = xkbType;
    std::memcpy(event.data() + 12, &state, sizeof state);
    return event;
}

struct EventCase : NamedCase {
    std::array<unsigned char, 32> event;
    int xkbBase;
    std::optional<std::uint32_t> state;
};

class IndicatorEvents : public testing::TestWithParam<EventCase> {};

TEST_P(IndicatorEvents, OnlyTheIndicatorNotificationCarriesAState) {
    EXPECT_EQ(IndicatorStateOf(GetParam().event.data(), GetParam().xkbBase), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IndicatorEvents,
    testing::Values(EventCase{"IndicatorStateNotify", Event(kXkbBase, 4, 0x80000005u), kXkbBase,
                              0x80000005u},
                    EventCase{"SentByAnotherClient", Event(kXkbBase | 0x80, 4, 2u), kXkbBase, 2u},
                    EventCase{"OtherKeyboardEvent", Event(kXkbBase, 2, 1u), kXkbBase, std::nullopt},
                    EventCase{"IndicatorMapNotify", Event(kXkbBase, 5, 1u), kXkbBase, std::nullopt},
                    EventCase{"CoreKeyPress", Event(2, 4, 1u), kXkbBase, std::nullopt},
                    EventCase{"NoExtension", Event(kXkbBase, 4, 1u), -1, std::nullopt}),
    CaseName());

struct DecodeCase : NamedCase {
    std::uint32_t state;
    IndicatorBits bits;
    LockKeys keys;
};

class DecodeIndicatorWord : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeIndicatorWord, ReadsEachLockFromItsOwnBit) {
    const LockKeys keys = DecodeIndicators(GetParam().state, GetParam().bits);
    EXPECT_EQ(keys.caps, GetParam().keys.caps);
    EXPECT_EQ(keys.num, GetParam().keys.num);
    EXPECT_EQ(keys.scroll, GetParam().keys.scroll);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeIndicatorWord,
    testing::Values(
        DecodeCase{"AllOff", 0u, {0, 1, 2}, {false, false, false}},
        DecodeCase{"CapsOnly", 1u, {0, 1, 2}, {true, false, false}},
        DecodeCase{"NumOnly", 2u, {0, 1, 2}, {false, true, false}},
        DecodeCase{"ScrollOnly", 4u, {0, 1, 2}, {false, false, true}},
        DecodeCase{"OtherIndicatorsLit", 0xfffffff8u, {0, 1, 2}, {false, false, false}},
        DecodeCase{"HighBits", 0x80000000u | 0x100u, {8, 31, 2}, {true, true, false}},
        DecodeCase{"MissingIndicatorStaysOff", 0xffffffffu, {-1, 1, -1}, {false, true, false}},
        DecodeCase{"BitOutOfRangeStaysOff", 0xffffffffu, {32, 1, 40}, {false, true, false}}),
    CaseName());

// Offscreen there is no X server: every lock reads off, and an event that
// looks like an indicator notification is not taken for one.
TEST(LockKeyWatch, WithoutAnXConnectionReadsOffAndListensToNothing) {
    LockKeyWatch watch;
    EXPECT_EQ(watch.Current(), LockKeys{});
    QSignalSpy changed(&watch, &LockKeyWatch::Changed);
    std::array<unsigned char, 32> event = Event(kXkbBase, 4, 7u);
    EXPECT_FALSE(watch.nativeEventFilter("xcb_generic_event_t", event.data(), nullptr));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(watch.Current(), LockKeys{});
}

// The frame asks its commands' states again after input to its own form,
// where a click can end a run, and never for input to another window: it does
// not sit in the path of every event of the program.
TEST(FrameInput, OnlyTheFramesOwnWidgetsAreWatched) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    QAction* about = run.Frame().Action(ID_APP_ABOUT);
    ASSERT_NE(about, nullptr);

    QLineEdit elsewhere;
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    QCoreApplication::processEvents();  // what the start-up left queued
    about->setEnabled(false);           // a state only the frame's update pass would put back
    QTest::keyClick(&elsewhere, Qt::Key_X);
    QTest::mouseClick(&elsewhere, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(about->isEnabled()) << "input to another window reached the frame";

    run.Activate();
    QCoreApplication::processEvents();  // the update the activation asked for
    about->setEnabled(false);
    QTest::mouseClick(run.Frame().View()->findChild<QLineEdit*>("questionEdit"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return about->isEnabled(); }))
        << "a click on the form must have the states asked again";
}

}  // namespace

}  // namespace drusk
