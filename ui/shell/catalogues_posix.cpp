#include <QFileInfo>
#include <cstdlib>

#include "shell/catalogues.h"

namespace drusk {

namespace {

QString Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? QString::fromLocal8Bit(value) : QString();
}

}  // namespace

// The link the kernel keeps to the program's file, as Qt reads it for its own
// application path; usable before Qt starts.
QString ProgramFolder() {
    const QFileInfo program(QStringLiteral("/proc/self/exe"));
    const QString file = program.symLinkTarget();
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

QStringList DesktopLanguages() {
    return LanguagesFromLocale(Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"),
                               Variable("LANG"));
}

}  // namespace drusk
