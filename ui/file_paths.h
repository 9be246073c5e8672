#pragma once

#include <QString>

// How the program turns a chosen or named file into the path it records, and
// how it reports a file it cannot open.

// The name prepared for opening: made a full path (relative names against
// the current folder) with a symbolic link or shortcut followed to its
// target. On Windows, where names cannot hold double quotes, a leading quote
// is dropped and the name is cut at its last quote first.
QString PrepareFileName(const QString& name);

// Whether two prepared paths name the same file: exactly where the file
// system tells letter case apart, ignoring case where it does not.
bool SamePath(const QString& a, const QString& b);

// The name the window title shows for a prepared path.
QString DisplayName(const QString& fullPath);

// Opens `fullPath` for reading and closes it again. 0 when that worked, else
// the C library's error number; a folder counts as access denied.
int TryOpenForReading(const QString& fullPath);

// The string id of the message for error number `error` on a file whose
// folder exists (`folderExists`) or not.
int FileErrorStringId(int error, bool folderExists);

// The message for a failed open: the string with `%1` the full path in the
// platform's own notation.
QString FileErrorMessage(int stringId, const QString& fullPath);
