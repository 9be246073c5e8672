#include "shell/lock_keys.h"

#include <QCoreApplication>
#include <cstring>

#include "shell/lock_keys_platform.h"

namespace drusk {

namespace {

// The keyboard extension's event layout on the wire: its own event kind in
// the second byte, the indicator word of an indicator-state notification at
// byte 12, in the client's byte order.
constexpr int kXkbTypeOffset = 1;
constexpr int kIndicatorStateOffset = 12;
constexpr unsigned char kSentEventBit = 0x80;  // set on events another client sent

bool BitOn(std::uint32_t state, int bit) {
    return bit >= 0 && bit < 32 && (state & (std::uint32_t{1} << bit)) != 0;
}

}  // namespace

LockKeys DecodeIndicators(std::uint32_t state, const IndicatorBits& bits) {
    return {BitOn(state, bits.caps), BitOn(state, bits.num), BitOn(state, bits.scroll)};
}

std::optional<std::uint32_t> IndicatorStateOf(const unsigned char* event, int xkbEventBase) {
    if (event == nullptr || xkbEventBase < 0 ||
        (event[0] & ~kSentEventBit) != static_cast<unsigned char>(xkbEventBase) ||
        event[kXkbTypeOffset] != kXkbIndicatorStateNotify) {
        return std::nullopt;
    }
    std::uint32_t state = 0;
    std::memcpy(&state, event + kIndicatorStateOffset, sizeof state);
    return state;
}

LockKeyWatch::LockKeyWatch(QObject* parent) : QObject(parent) {
    const IndicatorSource source = ListenToIndicators();
    m_keys = source.keys;
    m_bits = source.bits;
    m_xkbEventBase = source.xkbEventBase;
    if (m_xkbEventBase >= 0) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

LockKeyWatch::~LockKeyWatch() {
    if (m_xkbEventBase >= 0 && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool LockKeyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const std::optional<std::uint32_t> state =
        IndicatorStateOf(static_cast<const unsigned char*>(message), m_xkbEventBase);
    if (state) {
        const LockKeys keys = DecodeIndicators(*state, m_bits);
        if (keys != m_keys) {
            m_keys = keys;
            Q_EMIT Changed(keys);
        }
    }
    return false;  // Qt's own keyboard handling may want the event too
}

}  // namespace drusk
