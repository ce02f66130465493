// Where hostcad looks for a plug-in module named by its bare file name: the folders of
// KX_MODULE_PATH (':'-separated, in order), where a build tree keeps its modules.
#pragma once

#include <filesystem>
#include <optional>

namespace host {

// The first regular file called name in the module folders; nullopt when none holds it (or
// KX_MODULE_PATH is not set).
std::optional<std::filesystem::path> FindInModuleFolders(const std::filesystem::path& name);

}  // namespace host
