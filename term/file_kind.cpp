#include "file_kind.h"

#include <filesystem>
#include <system_error>

namespace drusk {

std::string UnreadableReason(const std::string& path, bool allowDevices) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    switch (status.type()) {
        case fs::file_type::not_found:
            // The engine would create a missing file empty: a mistyped name
            // must not leave a file behind.
            return "no such file";
        case fs::file_type::directory:
            return "is a folder";
        case fs::file_type::regular:
        case fs::file_type::fifo:
            return "";
        case fs::file_type::character:
        case fs::file_type::block:
            return allowDevices ? "" : "is a device, not a file";
        case fs::file_type::none:
            return error ? error.message() : "cannot be read";
        default:
            return "is not a regular file";
    }
}

}  // namespace drusk
