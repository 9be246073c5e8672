#pragma once

#include <string>

#include "engine/raw_file.h"

namespace drusk {

// The platform's half of ProbePath (raw_file_posix.cpp, raw_file_windows.cpp),
// behind the checks that hold on every platform (raw_file.cpp).

// ProbePath of a path that is not empty and holds no zero byte.
PathProbe ProbeNamedPath(const std::string& path);

// The system's words for a name no file can have.
std::string BadNameProblem();

}  // namespace drusk
