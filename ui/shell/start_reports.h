#pragma once

#include <QString>
#include <optional>
#include <string>

#include "shell/display_check.h"
#include "shell/start_check.h"

namespace drusk {

class StartTexts;

// What the window says on standard error when it cannot start, or starts
// otherwise than asked, in the learner's language where the catalogue has
// it (`texts`). Each is one whole line without the program's name or the
// line end; values from the environment stand in it as given.

QString DisplayReport(const DisplayFault& fault, const StartTexts& texts);
QString FileLimitReport(const FileLimitFault& fault, const StartTexts& texts);
// `scale`: the QT_SCALE_FACTOR taken away.
QString ScaleReport(const std::string& scale, const StartTexts& texts);
// `limitKb`: the memory limit the threads did not fit under.
QString ThreadReport(long long limitKb, const StartTexts& texts);
// `platform`: QT_QPA_PLATFORM, empty when unset; `available`: the platforms
// Qt listed, empty when it listed none.
QString FatalStartReport(const QString& platform, const QString& available,
                         const StartTexts& texts);

// `line` after the program's name on standard error, where a program
// without a window reports.
void PrintStartLine(const QString& line);

}  // namespace drusk
