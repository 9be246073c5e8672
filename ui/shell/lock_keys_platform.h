#pragma once

#include "shell/lock_keys.h"

namespace drusk {

// The window system's side of LockKeyWatch: one implementation for X11
// (lock_keys_x11.cpp) and one for every other system (lock_keys_none.cpp),
// the build taking the one that fits.

// The keyboard extension's number for an indicator-state notification, as
// IndicatorStateOf reads it off the wire.
constexpr unsigned char kXkbIndicatorStateNotify = 4;

// What the window system told when asked for the lock indicators.
struct IndicatorSource {
    IndicatorBits bits;     // where each indicator sits in the indicator word
    LockKeys keys;          // the states lit at the time
    int xkbEventBase = -1;  // the extension's first event code, or -1 when
                            // no indicator notification is going to come
};

// Asks the window system the application shows its windows on where the
// lock indicators sit and which are lit, and has it send a notification on
// every change from then on. Needs a running QGuiApplication; where there
// is nothing to ask, every lock reads off and nothing will be sent.
IndicatorSource ListenToIndicators();

}  // namespace drusk
