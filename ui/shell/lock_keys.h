#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>
#include <optional>

namespace drusk {

// The keyboard's lock states.
struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;

    friend bool operator==(const LockKeys&, const LockKeys&) = default;
};

// Where the three lock indicators sit in the keyboard's indicator word: bit
// numbers 0 to 31, or -1 for an indicator the keyboard does not have.
struct IndicatorBits {
    int caps = -1;
    int num = -1;
    int scroll = -1;
};

// The lock states an indicator word shows.
LockKeys DecodeIndicators(std::uint32_t state, const IndicatorBits& bits);

// The indicator word carried by a 32-byte X event, when the event is the
// keyboard extension's indicator-state notification (`xkbEventBase` is the
// extension's first event code); nothing for any other event.
std::optional<std::uint32_t> IndicatorStateOf(const unsigned char* event, int xkbEventBase);

// Keeps the lock states as the X server shows them and says when they change.
// It asks the server once, when made, and then only listens to the keyboard
// extension's indicator notifications, so typing costs it nothing. Without an
// X connection (offscreen, Wayland, other systems) every lock reads off and
// Changed() never comes. Make it on a running QGuiApplication.
class LockKeyWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit LockKeyWatch(QObject* parent = nullptr);
    ~LockKeyWatch() override;

    LockKeys Current() const { return m_keys; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    void Changed(const LockKeys& keys);

private:
    LockKeys m_keys;
    IndicatorBits m_bits;
    int m_xkbEventBase = -1;  // -1 while nothing is listened to
};

}  // namespace drusk
