#pragma once

#include <optional>
#include <string>

namespace drusk {

// What keeps the window from starting, or from being seen, beyond the display
// itself (display_check.h): found before or just after Qt starts, so that the
// program ends with one line on standard error and status 1 instead of
// aborting, hanging or dying in a library. Each says what it found;
// start_reports.h words it.

class StartTexts;

// A limit on open files below what the window needs.
struct FileLimitFault {
    long long limit = 0;   // what may be open at once
    long long needed = 0;  // what the window needs; 0 when the limit is enough

    explicit operator bool() const { return needed != 0; }
};

// Before Qt starts: the limit on open files, raised as far as the system
// lets a user raise it; a fault when it stays below what the window needs
// (an X connection, fonts, images and the event loop's own).
FileLimitFault FileLimitProblem();

// Before Qt starts: a QT_SCALE_FACTOR Qt would take but cannot show a window
// at (0, negative, not a number) is taken away, so that the window is shown
// at scale 1; the value taken away, else empty.
std::string TakeAwayUnusableScale();

// Around the construction of the QApplication: Qt reports a platform that
// cannot be started (QT_QPA_PLATFORM=garbage) as a fatal error and aborts;
// between these two calls that error ends the program with one line worded
// through `texts` and status 1 instead, and Qt's warnings that lead to it
// are left out. `texts` lives until the catch ends.
void CatchFatalStart(const StartTexts& texts);
void EndCatchingFatalStart();

// Just after Qt has started: whether the threads Qt paints with can be made
// under the process's memory limit (ulimit -v). Without them the window stays
// black for ever. The limit in kB when they cannot, else nothing.
std::optional<long long> ThreadProblem();

}  // namespace drusk
