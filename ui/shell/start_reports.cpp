/*
 * Words the faults found around start-up as one-line messages and writes such a line to standard
 * error. Each report function looks its text up through the caller's StartTexts, then fills in the
 * values with arg(), so a translated text has to keep the %1 and %2 markers. Building and printing
 * are separate steps: a report comes back as a QString, and nothing is written until it is passed
 * to PrintStartLine. No state is kept between calls.
 */
#include "shell/start_reports.h"

#include <cstdio>

#include "engine/translatable.h"
#include "shell/catalogues.h"

namespace drusk {

namespace {

// The same word stands as a literal in the text macros below, so a change here has to be made
// there too.
constexpr char kContext[] = "StartReport";

// Decodes with the local 8-bit encoding, the counterpart of the toLocal8Bit() in PrintStartLine.
QString Named(const std::string& value) {
    return QString::fromLocal8Bit(value.c_str());
}

}  // namespace

QString DisplayReport(const DisplayFault& fault, const StartTexts& texts) {
    switch (fault.kind) {
        // Leaves the switch for the empty string at the end: no fault, no line.
        case DisplayFault::kNone:
            break;
        case DisplayFault::kNoDisplay:
            return texts.Text(kContext, DRUSK_TEXT("StartReport",
                                                   "no display to show the window on (DISPLAY and "
                                                   "WAYLAND_DISPLAY are unset)"));
        case DisplayFault::kXcbWithoutX:
            return texts.Text(kContext,
                              DRUSK_TEXT("StartReport",
                                         "cannot reach an X display (QT_QPA_PLATFORM asks "
                                         "for xcb, but DISPLAY is unset)"));
        case DisplayFault::kNoXServer:
            return texts
                .Text(kContext, DRUSK_TEXT("StartReport",
                                           "cannot reach the display '%1' (is an X server running "
                                           "there?)"))
                .arg(Named(fault.display));
        case DisplayFault::kNoCompositor:
            return texts
                .Text(kContext, DRUSK_TEXT("StartReport",
                                           "cannot reach the display '%1' (is a Wayland compositor "
                                           "running there?)"))
                .arg(Named(fault.display));
    }
    return {};
}

// The limit is the count that %n stands for and %1 is what is needed: 32 and 64 give "only 32
// files ... needs 64". The cast to int loses nothing for a fault from FileLimitProblem, whose
// limit is below 64.
QString FileLimitReport(const FileLimitFault& fault, const StartTexts& texts) {
    return texts
        .Counted(kContext,
                 DRUSK_COUNTED_TEXT("StartReport",
                                    "only %n files may be open at once (ulimit -n); the window "
                                    "needs %1"),
                 static_cast<int>(fault.limit))
        .arg(fault.needed);
}

// The scale stays text because a value that spells no number, such as "abc", is reported too.
QString ScaleReport(const std::string& scale, const StartTexts& texts) {
    return texts
        .Text(kContext, DRUSK_TEXT("StartReport",
                                   "QT_SCALE_FACTOR=%1 is no scale a window can be shown at; the "
                                   "window is shown at scale 1"))
        .arg(Named(scale));
}

QString ThreadReport(long long limitKb, const StartTexts& texts) {
    return texts
        .Text(kContext, DRUSK_TEXT("StartReport",
                                   "the memory limit (ulimit -v %1 kB) leaves no room for the "
                                   "threads the window is drawn with"))
        .arg(limitKb);
}

QString FatalStartReport(const QString& platform, const QString& available,
                         const StartTexts& texts) {
    if (platform.isEmpty()) {
        return available.isEmpty()
                   ? texts.Text(kContext,
                                DRUSK_TEXT("StartReport", "the window system cannot be started"))
                   : texts
                         .Text(kContext, DRUSK_TEXT("StartReport",
                                                    "the window system cannot be started; this "
                                                    "Qt has: %1"))
                         .arg(available);
    }
    // Both values go into one arg() call, so a "%2" inside the platform's name is not taken for
    // the marker of the list.
    return available.isEmpty()
               ? texts
                     .Text(kContext, DRUSK_TEXT("StartReport",
                                                "the window system '%1' (QT_QPA_PLATFORM) "
                                                "cannot be started"))
                     .arg(platform)
               : texts
                     .Text(kContext, DRUSK_TEXT("StartReport",
                                                "the window system '%1' (QT_QPA_PLATFORM) "
                                                "cannot be started; this Qt has: %2"))
                     .arg(platform, available);
}

void PrintStartLine(const QString& line) {
    // The line is passed as an argument, not as the format, so a percent sign in it prints as it
    // is. The temporary byte array lives until fprintf returns.
    std::fprintf(stderr, "drusk2: %s\n", line.toLocal8Bit().constData());
}

}  // namespace drusk
