#pragma once

#include <string>

namespace drusk {

// What keeps the window from starting, or from being seen, beyond the display
// itself (display_check.h): found before or just after Qt starts, so that the
// program ends with one line on standard error and status 1 instead of
// aborting, hanging or dying in a library. Each line is whole, without its
// line end.

// Before Qt starts: the limit on open files, raised as far as the system
// lets a user raise it; the line when it stays below what the window needs
// (an X connection, fonts, images and the event loop's own), else empty.
std::string FileLimitProblem();

// Before Qt starts: a QT_SCALE_FACTOR Qt would take but cannot show a window
// at (0, negative, not a number) is taken away, so that the window is shown
// at scale 1; the warning that says so, else empty.
std::string TakeAwayUnusableScale();

// Around the construction of the QApplication: Qt reports a platform that
// cannot be started (QT_QPA_PLATFORM=garbage) as a fatal error and aborts;
// between these two calls that error ends the program with one line and
// status 1 instead, and Qt's warnings that lead to it are left out.
void CatchFatalStart();
void EndCatchingFatalStart();

// Just after Qt has started: whether the threads Qt paints with can be made
// under the process's memory limit (ulimit -v). Without them the window stays
// black for ever. The line when they cannot, else empty.
std::string ThreadProblem();

}  // namespace drusk
