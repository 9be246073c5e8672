#include "shell/display_check.h"

namespace drusk {

// Windows and macOS draw on the system's own display, which is always there
// for a program the desktop started.
DisplayFault DisplayProblem() {
    return {};
}

}  // namespace drusk
