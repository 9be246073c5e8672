#include <system_error>

#include "engine/program_file.h"

namespace drusk {

// The link the kernel keeps to the program's file (Qt reads the same for its
// application path).
std::filesystem::path ProgramFile() {
    std::error_code error;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : file;
}

}  // namespace drusk
