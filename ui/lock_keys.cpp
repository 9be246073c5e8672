/*
 * Reads the keyboard's lock lights through Xkb, over the X connection Qt already holds. Builds
 * without X11 support, and runs without an X11 display, return the all-off defaults.
 */
#include "lock_keys.h"

#include <QGuiApplication>

// X11's headers define macros (None, Bool, KeyPress...) that clash with Qt's
// names, so they come after every Qt header.
#if defined(DRUSK_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#define DRUSK_READ_XKB 1
#endif

namespace {

#ifdef DRUSK_READ_XKB
bool IndicatorOn(Display* display, const char* name) {
    // True means look up only: a name the server has never seen gives None instead of creating a
    // new atom.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None) {
        return false;
    }
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) {
        return false;
    }
    return on == True;
}
#endif

}  // namespace

LockKeys ReadLockKeys() {
    LockKeys keys;
#ifdef DRUSK_READ_XKB
    // The display stays Qt's, so it is not closed here.
    auto* x11 = qGuiApp == nullptr ? nullptr
                                   : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 == nullptr ? nullptr : x11->display();
    if (display != nullptr) {
        keys.caps = IndicatorOn(display, "Caps Lock");
        keys.num = IndicatorOn(display, "Num Lock");
        keys.scroll = IndicatorOn(display, "Scroll Lock");
    }
#endif
    return keys;
}
