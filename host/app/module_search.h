// Where hostcad looks for a plug-in module named by its bare file name: the folders of
// KX_MODULE_PATH (':'-separated, in order), where a build tree keeps its modules. --load, a
// loader list's entries and a script's @load find a module the same way (ResolveModule).
#pragma once

#include <filesystem>
#include <optional>

namespace host {

// The first regular file called name in the module folders; nullopt when none holds it (or
// KX_MODULE_PATH is not set).
std::optional<std::filesystem::path> FindInModuleFolders(const std::filesystem::path& name);

// The module a name given relative to folder stands for: an absolute path as it is; a name
// with a folder in it, or one that exists in folder, there; a bare name otherwise from the
// module folders, and in folder when none holds it (so that the failure names that file).
std::filesystem::path ResolveModule(const std::filesystem::path& folder, const std::wstring& name);

}  // namespace host
