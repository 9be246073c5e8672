#include "engine/process_start.h"

namespace drusk {

// Files are opened as handles of their own on Windows (CreateFileW), never
// as the C library's numbers 0-2, and there is no file-size signal.
ClosedStreams PrepareProcess() {
    return {};
}

}  // namespace drusk
