// The module folders of KX_MODULE_PATH, searched in order.
#include "host/app/module_search.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <cstdlib>
#include <string>

namespace host {

std::optional<std::filesystem::path> FindInModuleFolders(const std::filesystem::path& name)
{
    // With the variable unset, the empty string takes its place, since a null pointer cannot be
    // turned into text. No module is found that way.
    const char* searchPath = std::getenv("KX_MODULE_PATH");
    std::error_code ec;
    for (const std::wstring& folder :
         Split(FromUtf8(searchPath != nullptr ? searchPath : ""), L":", false)) {
        const std::filesystem::path candidate = ToPath(folder) / name;
        // The error code overload turns a missing or unreadable folder into false instead of an
        // exception, so the search goes on with the next folder.
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate;
    }
    return std::nullopt;
}

std::filesystem::path ResolveModule(const std::filesystem::path& folder, const std::wstring& name)
{
    const std::filesystem::path path = ToPath(name);
    if (path.is_absolute())
        return path;
    const std::filesystem::path there = folder / path;
    std::error_code ec;
    // The given folder comes before the module folders. A name such as sub/x.so stops here even
    // when nothing exists there, because a name with a folder in it is not searched for elsewhere.
    if (std::filesystem::exists(there, ec) || name.find_first_of(L"/\\") != std::wstring::npos)
        return there;
    if (auto found = FindInModuleFolders(path))
        return *found;
    return there;
}

}  // namespace host
