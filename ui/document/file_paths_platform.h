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

// What opening a file for reading, and closing it again at once, found.
struct ReadProbe {
    int error = 0;          // the C library's error number; 0 when nothing failed
    bool isFolder = false;  // with no error: the name is a folder
};

// Opens `fullPath` for reading and closes it again, never waiting on it (a
// named pipe nobody writes to opens at once). A folder may be told as one
// without being opened.
ReadProbe ProbeReading(const QByteArray& fullPath);

// Whether `error` is the system's error number for a used-up disk quota;
// always false where the system has no such number.
bool IsQuotaError(int error);

}  // namespace drusk
