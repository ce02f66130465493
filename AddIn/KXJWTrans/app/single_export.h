// KX2JW: the current drawing exported to a JW file beside it. The drawing is saved first, copied
// to a work drawing that is opened, prepared in place and saved as the converter's copy; the
// converter writes the JW file; the work drawing is closed and its files deleted. The user's
// drawing stays open and saved.
#pragma once

#include <filesystem>

namespace kxjwtrans {

// The export with the converter and settings of the module in moduleFolder.
void RunSingleExport(const std::filesystem::path& moduleFolder);

// The command: the module folder KX_JWTRANS took, else this module's.
void SingleExportCommand();

}  // namespace kxjwtrans
