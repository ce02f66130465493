// JW2KX: one JWW or JWC file chosen in the open-file dialog converted to a drawing beside it,
// re-saved through the host and, when the user wants, opened.
#pragma once

#include <filesystem>

namespace kxjwtrans {

// The import with the converter of the module in moduleFolder.
void RunSingleImport(const std::filesystem::path& moduleFolder);

// The command: the module folder KX_JWTRANS took, else this module's.
void SingleImportCommand();

}  // namespace kxjwtrans
