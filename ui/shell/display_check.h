#pragma once

#include <string>

namespace drusk {

// Whether the window system can be reached, decided before Qt is started:
// Qt aborts the process when the platform it picks cannot be reached.

// The line printed (to standard error) when no display is named at all.
inline constexpr const char* kNoDisplayMessage =
    "drusk2: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset)";

// Empty when the window can be shown; otherwise the one line that says which
// display cannot be reached, without its line end. On an X11 or Wayland
// system the named X display or Wayland socket is connected to, as Qt's own
// platform plugin would; Windows and macOS always have their display.
std::string DisplayProblem();

}  // namespace drusk
