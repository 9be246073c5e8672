#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace drusk {

// The program's arguments as this system hands them over.

// The arguments without the program's name, each as the bytes the system
// passed (on Windows the UTF-16 command line in UTF-8, as file names travel
// there), so that a name which is no valid text still names its file.
QByteArrayList ArgumentsOf(int argc, char* argv[]);

// Whether `argument` is written as a switch: it starts with "-", or on
// Windows also with "/", which cannot begin a path there.
bool HasSwitchMark(const QByteArray& argument);

}  // namespace drusk
