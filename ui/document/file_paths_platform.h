#pragma once

#include <QByteArray>

namespace drusk {

// The file system's side of file_paths.h: one implementation for POSIX
// systems (file_paths_posix.cpp) and one for Windows (file_paths_windows.cpp),
// the build taking the one that fits. PrepareFileName and FolderExists are
// the system's through and through and live there whole; what follows is
// what the rest of file_paths.cpp asks of the system.

// Whether the file system takes names that differ only in letter case for
// one name.
bool FileNamesIgnoreCase();

// Whether `error` is the system's error number for a used-up disk quota;
// always false where the system has no such number.
bool IsQuotaError(int error);

}  // namespace drusk
