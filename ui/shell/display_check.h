#pragma once

#include <string>

namespace drusk {

// Whether the window system can be reached, decided before Qt is started:
// Qt aborts the process when the platform it picks cannot be reached.

// Why no window can be shown, and on which display; start_reports.h words it.
struct DisplayFault {
    enum Kind {
        kNone,          // the window can be shown
        kNoDisplay,     // neither DISPLAY nor WAYLAND_DISPLAY names one
        kXcbWithoutX,   // QT_QPA_PLATFORM asks for xcb, DISPLAY is unset
        kNoXServer,     // no X server answers at `display`
        kNoCompositor,  // no Wayland compositor answers at `display`
    };
    Kind kind = kNone;
    std::string display;  // as the environment names it; empty for the first three

    explicit operator bool() const { return kind != kNone; }
};

// Whether the window can be shown, and if not, the first display that was
// asked for and cannot be reached. On an X11 or Wayland system the named X
// display or Wayland socket is connected to, as Qt's own platform plugin
// would; Windows and macOS always have their display.
DisplayFault DisplayProblem();

}  // namespace drusk
