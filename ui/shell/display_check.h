#pragma once

namespace drusk {

// Whether the window system can be reached at all, decided before Qt is
// started: Qt aborts the process when it finds no platform to show on.

// The line printed (to standard error) when there is no display.
inline constexpr const char* kNoDisplayMessage =
    "drusk2: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset)";

// False only on an X11 or Wayland system where none of DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM is set (an ssh session without
// forwarding, a service); Windows and macOS always have their display.
bool DisplayReachable();

}  // namespace drusk
