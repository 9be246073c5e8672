#include "shell/display_check.h"

#include <QtGlobal>

namespace drusk {

bool DisplayReachable() {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return true;
#else
    // A chosen platform (offscreen, vnc, eglfs...) is Qt's to find; without
    // one, Qt looks for an X server or a Wayland compositor and nothing else.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(name)) {
            return true;
        }
    }
    return false;
#endif
}

}  // namespace drusk
