/*
 * Copies the arguments as raw bytes, with no decoding.
 */
#include "shell/program_arguments.h"

namespace drusk {

QByteArrayList ArgumentsOf(int argc, char* argv[]) {
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QByteArray(argv[i]);
    }
    return arguments;
}

bool HasSwitchMark(const QByteArray& argument) {
    // "/" begins absolute paths here, so "/tmp/a" is no switch.
    return argument.startsWith('-');
}

}  // namespace drusk
