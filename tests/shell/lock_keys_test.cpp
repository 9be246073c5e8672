// The lock-key indicators: reading the keyboard extension's notifications,
// a toggle that repaints its pane and nothing else, and a frame that costs
// nothing for input to other windows.
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <array>
#include <cstring>

#include "res/resource_ids.h"
#include "shell/lock_keys.h"
#include "tests/support/test_program.h"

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

// Counts the layout requests that reach the widgets it watches.
class LayoutRequests : public QObject {
public:
    explicit LayoutRequests(std::initializer_list<QWidget*> widgets) {
        for (QWidget* widget : widgets) {
            widget->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) {
            seen << watched->objectName();
        }
        return false;
    }

    QStringList seen;
};

struct ToggleCase : NamedCase {
    LockKeys keys;
    int litPane;
    const char* text;
};

class LockToggle : public testing::TestWithParam<ToggleCase> {};

// A lock key changes one pane's text, whose size is fixed: the pane is
// repainted, and neither the status bar nor the frame around the form is
// laid out again.
TEST_P(LockToggle, RepaintsItsPaneWithoutLayingOutTheWindow) {
    TestProgram run({});
    ASSERT_TRUE(run.Start());
    CMainFrame& frame = run.Frame();
    QLabel* pane = frame.IndicatorPane(GetParam().litPane);
    ASSERT_NE(pane, nullptr);
    QCoreApplication::processEvents();  // whatever the start-up left queued
    const QRect before = pane->geometry();
    LayoutRequests requests{&frame, frame.StatusBar(), frame.centralWidget()};

    frame.ShowIndicators(GetParam().keys);
    QCoreApplication::processEvents();
    EXPECT_EQ(pane->text(), QLatin1String(GetParam().text));
    frame.ShowIndicators(LockKeys{});
    QCoreApplication::processEvents();
    EXPECT_TRUE(pane->text().isEmpty());

    EXPECT_TRUE(requests.seen.isEmpty())
        << "a toggle laid out again: " << requests.seen.join(", ").toStdString();
    EXPECT_EQ(pane->geometry(), before);
    // The pane keeps the full height of the bar's row, as the message pane does.
    EXPECT_EQ(pane->y(), frame.MessagePane()->y());
    EXPECT_EQ(pane->height(), frame.MessagePane()->height());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LockToggle,
    testing::Values(ToggleCase{"CapsLock", {true, false, false}, ID_INDICATOR_CAPS, "CAP"},
                    ToggleCase{"NumLock", {false, true, false}, ID_INDICATOR_NUM, "NUM"},
                    ToggleCase{"ScrollLock", {false, false, true}, ID_INDICATOR_SCRL, "SCRL"}),
    CaseName());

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
