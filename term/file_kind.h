#pragma once

#include <string>

namespace drusk {

// Why the file at `path` cannot be read as a vocabulary file, or "" when it
// can be tried: a regular file or a pipe. Never creates or opens the file.
// `allowDevices` lets character and block devices through (the drill reads
// them as the window does; the checker, which reads to the end, cannot).
std::string UnreadableReason(const std::string& path, bool allowDevices);

}  // namespace drusk
