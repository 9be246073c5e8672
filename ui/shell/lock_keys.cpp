#include "shell/lock_keys.h"

#include <QGuiApplication>
#include <cstring>

// X11's headers define macros (None, Bool, KeyPress...) that clash with Qt's
// names, so they come after every Qt header.
#if defined(DRUSK_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#define DRUSK_READ_XKB 1
#endif

namespace drusk {

namespace {

// The keyboard extension's event layout on the wire: its own event kind in
// the second byte, the indicator word of an indicator-state notification at
// byte 12, in the client's byte order.
constexpr int kXkbTypeOffset = 1;
constexpr int kIndicatorStateOffset = 12;
constexpr unsigned char kIndicatorStateNotify = 4;
constexpr unsigned char kSentEventBit = 0x80;  // set on events another client sent

#ifdef DRUSK_READ_XKB
static_assert(kIndicatorStateNotify == XkbIndicatorStateNotify);

// Connection of the X display the application shows its windows on, or
// nullptr when it shows them elsewhere.
Display* X11Display() {
    auto* x11 = qGuiApp == nullptr ? nullptr
                                   : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->display();
}
#endif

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
        event[kXkbTypeOffset] != kIndicatorStateNotify) {
        return std::nullopt;
    }
    std::uint32_t state = 0;
    std::memcpy(&state, event + kIndicatorStateOffset, sizeof state);
    return state;
}

LockKeyWatch::LockKeyWatch(QObject* parent) : QObject(parent) {
#ifdef DRUSK_READ_XKB
    Display* display = X11Display();
    int opcode = 0, eventBase = 0, errorBase = 0;
    int major = XkbMajorVersion, minor = XkbMinorVersion;
    if (display == nullptr ||
        !XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) {
        return;
    }
    // The names are resolved once: where each indicator sits and whether it
    // is lit now. From here on the server tells us every change.
    char caps[] = "Caps Lock", num[] = "Num Lock", scroll[] = "Scroll Lock";
    char* names[] = {caps, num, scroll};
    Atom atoms[3] = {};
    XInternAtoms(display, names, 3, True, atoms);
    int* slots[] = {&m_bits.caps, &m_bits.num, &m_bits.scroll};
    bool* lit[] = {&m_keys.caps, &m_keys.num, &m_keys.scroll};
    for (int i = 0; i < 3; ++i) {
        int index = -1;
        Bool on = False;
        if (atoms[i] != None &&
            XkbGetNamedIndicator(display, atoms[i], &index, &on, nullptr, nullptr)) {
            *slots[i] = index;
            *lit[i] = on == True;
        }
    }
    if (!XkbSelectEvents(display, XkbUseCoreKbd, XkbIndicatorStateNotifyMask,
                         XkbIndicatorStateNotifyMask)) {
        return;
    }
    XFlush(display);
    m_xkbEventBase = eventBase;
    QCoreApplication::instance()->installNativeEventFilter(this);
#endif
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
