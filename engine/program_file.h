#pragma once

#include <filesystem>

namespace drusk {

// The file of the running program as the system names it, found without
// Qt or an application object, so that its catalogues beside it can be
// found before anything else starts. Empty where the system does not say.
std::filesystem::path ProgramFile();

}  // namespace drusk
