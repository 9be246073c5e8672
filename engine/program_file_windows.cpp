#include <windows.h>

#include <string>

#include "engine/program_file.h"

namespace drusk {

// The module the process was started from, in UTF-16, so that a folder whose
// name the ANSI code page cannot spell is named too; however long its path.
std::filesystem::path ProgramFile() {
    std::wstring module(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, module.data(), static_cast<DWORD>(module.size()));
        if (length == 0) {
            return {};
        }
        if (length < module.size()) {
            module.resize(length);
            return module;
        }
        module.resize(module.size() * 2);
    }
}

}  // namespace drusk
