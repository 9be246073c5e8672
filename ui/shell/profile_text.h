#pragma once

#include <QByteArray>
#include <optional>

namespace drusk {

// The profile's file read and edited as lines of text, so that an edit
// changes the lines of one key and leaves every other byte as it was: the
// file may hold other programs' groups, comments and spacing. Lines end in
// LF, CR LF or CR; a line "[name]" (blanks around it allowed) begins group
// "name"; "key=value" lines belong to the group above them.

// Whether `text` has a header line of `group`.
bool HasGroup(const QByteArray& text, const QByteArray& group);

// What appended to `text` gives it the header of `group` on a line of its
// own: the header with a line feed, after a line feed when the text's last
// line has no end.
QByteArray GroupAppendix(const QByteArray& text, const QByteArray& group);

// What is written after the '=' of `key` in `group`, blanks around it
// dropped; the last such line counts. Nullopt when no line sets the key.
std::optional<QByteArray> IniValue(const QByteArray& text, const QByteArray& group,
                                   const QByteArray& key);

// `text` with `key` in `group` set to `value`. Each line of the key in the
// group keeps its spelling up to and including the blanks after its '=' and
// its line end, and gets `value` for the rest; without such a line, one is
// put right after the group's first header, and without the group, the
// header and the line are appended. Every other byte stays.
QByteArray WithIniValue(const QByteArray& text, const QByteArray& group, const QByteArray& key,
                        const QByteArray& value);

// A stored value read as a number: the int it spells, or 0 when it is absent
// or spells none an int can hold (the value is then dropped, never replaced
// by another number).
int StoredNumber(const std::optional<QByteArray>& value);

}  // namespace drusk
