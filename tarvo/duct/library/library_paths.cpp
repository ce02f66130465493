// Checked paths of parts-library files.
#include "tarvo/duct/library/library_paths.h"

namespace tarvo::duct {

bool IsSafeRouteFolder(std::wstring_view routeFolder)
{
    if (routeFolder.find(L':') != std::wstring_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= routeFolder.size()) {
        const std::size_t cut = routeFolder.find_first_of(L"\\/", start);
        const std::wstring_view part = routeFolder.substr(
            start, cut == std::wstring_view::npos ? std::wstring_view::npos : cut - start);
        if (part == L"..")
            return false;
        if (cut == std::wstring_view::npos)
            break;
        start = cut + 1;
    }
    return true;
}

std::optional<std::wstring> LibraryFilePath(std::wstring_view partsFolder,
                                            std::wstring_view routeFolder,
                                            std::initializer_list<std::wstring_view> names,
                                            std::wstring_view extension)
{
    if (!IsSafeRouteFolder(routeFolder))
        return std::nullopt;
    std::wstring path;
    path.reserve(partsFolder.size() + routeFolder.size() + 64);
    path.append(partsFolder).append(routeFolder);
    for (const std::wstring_view name : names) {
        if (name.empty() || !IsSafePathComponent(name))
            return std::nullopt;
        path.push_back(L'\\');
        path.append(name);
    }
    path.append(extension);
    return path;
}

}  // namespace tarvo::duct
