#include "shell/lock_keys_platform.h"

#include <QGuiApplication>

// X11's headers define macros (None, Bool, KeyPress...) that clash with Qt's
// names, so they come after every Qt header.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace drusk {

namespace {

static_assert(kXkbIndicatorStateNotify == XkbIndicatorStateNotify);

// Connection of the X display the application shows its windows on, or
// nullptr when it shows them elsewhere (offscreen, Wayland).
Display* X11Display() {
    auto* x11 = qGuiApp == nullptr ? nullptr
                                   : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->display();
}

}  // namespace

IndicatorSource ListenToIndicators() {
    IndicatorSource source;
    Display* display = X11Display();
    int opcode = 0, eventBase = 0, errorBase = 0;
    int major = XkbMajorVersion, minor = XkbMinorVersion;
    if (display == nullptr ||
        !XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) {
        return source;
    }
    // The names are resolved once: where each indicator sits and whether it
    // is lit now. From here on the server tells us every change.
    char caps[] = "Caps Lock", num[] = "Num Lock", scroll[] = "Scroll Lock";
    char* names[] = {caps, num, scroll};
    Atom atoms[3] = {};
    XInternAtoms(display, names, 3, True, atoms);
    int* slots[] = {&source.bits.caps, &source.bits.num, &source.bits.scroll};
    bool* lit[] = {&source.keys.caps, &source.keys.num, &source.keys.scroll};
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
        return source;
    }
    XFlush(display);
    source.xkbEventBase = eventBase;
    return source;
}

}  // namespace drusk
