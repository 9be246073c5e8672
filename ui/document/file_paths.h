#pragma once

#include <QByteArray>
#include <QString>

namespace drusk {

// How the program turns a chosen or named file into the path it records, and
// how it reports a file it cannot open. Paths are the file system's own
// bytes (UTF-8 on Windows): a name that is not valid text still names its file.

// A path's bytes as text, and text as a path's bytes: UTF-8 on every
// platform, the engine's rule for the bytes it opens. (QFile::encodeName is
// the ANSI code page on Windows, which loses every character outside it; on
// Linux, Qt 6 takes the local 8-bit encoding for UTF-8 whatever the locale,
// so there the two are the same.) A name that is not valid UTF-8 is shown
// with replacement characters; its bytes, kept as they came, still open it.
QString PathText(const QByteArray& path);
QByteArray PathBytes(const QString& text);

// The name prepared for opening, resolved by the file system as opening it
// would: the canonical path (links, "." and ".." resolved) when the file
// exists; otherwise the canonical path of its folder plus the name as given
// (a pipe behind /dev/stdin, a dangling link, a missing file), or, when the
// folder is missing too, the name made absolute. On Windows, where names
// cannot hold double quotes, a leading quote is dropped and the name is cut
// at its last quote first, and a shortcut is followed to its target.
QByteArray PrepareFileName(const QByteArray& name);

// Whether two prepared paths name the same file: exactly where the file
// system tells letter case apart, ignoring case where it does not.
bool SamePath(const QByteArray& a, const QByteArray& b);

// The name the window title shows for a prepared path.
QString DisplayName(const QByteArray& fullPath);

// Opens `fullPath` for reading and closes it again. 0 when that worked, else
// the C library's error number; a folder counts as access denied.
int TryOpenForReading(const QByteArray& fullPath);

// Whether the folder that holds `fullPath` exists.
bool FolderExists(const QByteArray& fullPath);

// The string id of the message for error number `error` on a file whose
// folder exists (`folderExists`) or not.
int FileErrorStringId(int error, bool folderExists);

// The message for a failed open: the string with `%1` the full path in the
// platform's own notation.
QString FileErrorMessage(int stringId, const QByteArray& fullPath);

}  // namespace drusk
