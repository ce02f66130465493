// KX2JWF and JW2KXF: the batch export and import, from the file list to the summary, with the
// current document locked for the whole batch.
#pragma once

#include <filesystem>

namespace kxjwtrans {

void RunBatchExportCommand(const std::filesystem::path& moduleFolder);
void RunBatchImportCommand(const std::filesystem::path& moduleFolder);

// The commands: the module folder KX_JWTRANS took, else this module's.
void BatchExportCommand();
void BatchImportCommand();

}  // namespace kxjwtrans
