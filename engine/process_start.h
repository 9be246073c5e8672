#pragma once

namespace drusk {

// What every program does first thing in main(), before it opens anything:
//  - each of the three standard streams that was closed when the program
//    started gets the null device, so that the first file opened cannot take
//    its number: a list opened as descriptor 0 would be read as the learner's
//    answers, a display's connection opened as 2 would be written warnings;
//  - a write past the file-size limit fails (EFBIG) like any other write
//    instead of ending the process, so that it is reported and what was
//    being replaced stays as it was.
// Nothing is needed on Windows, which has neither. Says which streams were
// closed: output that cannot go anywhere is the program's to report.
struct ClosedStreams {
    bool input = false;
    bool output = false;
    bool errors = false;
};
ClosedStreams PrepareProcess();

}  // namespace drusk
