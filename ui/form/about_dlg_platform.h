#pragma once

#include <QString>

namespace drusk {

// Where the installed README is, as the About box's "Homepage:" line shows
// it, given the line as the dialog template writes it (the Debian package's
// documentation folder). One implementation per platform beside this header:
// on POSIX systems the template's own text; on Windows, where the README is
// installed beside the program, the program's folder.
QString ReadmeFolder(const QString& templateText);

}  // namespace drusk
