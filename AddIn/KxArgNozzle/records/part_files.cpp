/*
 * Turns SDNM text into a folder and file-name prefix, joins these into a part file's path and
 * lists the sizes a folder holds. Paths are joined as plain text, so the route index must already
 * end in a separator. The listing reads sizes back out of file names, and so relies on the "-",
 * "x" and "-01" that PartFileName puts there.
 */
#include "AddIn/KxArgNozzle/records/part_files.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <algorithm>
#include <system_error>

namespace kxnozzle {

namespace {

// The file names in the folder with the extension (caseless), sorted caselessly.
std::vector<std::wstring> FilesWithExtension(const std::filesystem::path& folder,
                                             const std::wstring& extension)
{
    std::vector<std::wstring> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and so no names.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error))
            continue;
        const std::wstring name = host::PathToText(entry.path().filename());
        // The strict comparison keeps the subtraction from wrapping and drops a name that is
        // nothing but the extension.
        if (name.size() > extension.size() &&
            host::CompareCaseless(name.substr(name.size() - extension.size()), extension) == 0)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
        return host::CompareCaseless(a, b) < 0;
    });
    return names;
}

// The size in a part file's name: between its first "-" and its first "x"; empty when either
// is missing or they come the other way round.
std::wstring SizeOfName(const std::wstring& name)
{
    const std::size_t dash = name.find(L'-');
    const std::size_t cross = name.find(L'x');
    // In "NZ-50x50-01.dxf" the dash is at 2 and the cross at 5, so two characters from 3 on give
    // "50".
    if (dash == std::wstring::npos || cross == std::wstring::npos || cross <= dash)
        return {};
    return name.substr(dash + 1, cross - dash - 1);
}

}  // namespace

PartLocation PartLocationOfSdnm(const std::wstring& sdnm)
{
    // "A|配管/ノズル/NZ-" gives the folder "配管\ノズル\" and the prefix "NZ-".
    const std::size_t bar = sdnm.find(L'|');
    std::wstring path = bar == std::wstring::npos ? sdnm : sdnm.substr(bar + 1);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    const std::size_t cut = path.rfind(L'\\');
    if (cut == std::wstring::npos)
        return {L"", path};
    return {path.substr(0, cut + 1), path.substr(cut + 1)};
}

std::wstring PartFileName(const PartLocation& location, const std::wstring& size,
                          const std::wstring& partCode)
{
    return location.folder + location.prefix + size + L"x" + size + L"-" + partCode + L".kxf";
}

std::wstring PartFilePath(const std::wstring& routeIndex, const PartLocation& location,
                          const std::wstring& size, const std::wstring& partCode)
{
    const std::wstring figure = routeIndex + PartFileName(location, size, partCode);
    if (host::PathExists(figure))
        return figure;
    // Four is the length of ".kxf", which PartFileName puts last. The drawing's name is returned
    // unchecked, so the caller still has to find out whether it exists.
    return figure.substr(0, figure.size() - 4) + L".dxf";
}

std::vector<std::wstring> OfferedSizes(const std::filesystem::path& partFolder,
                                       const std::wstring& prefix)
{
    std::vector<std::wstring> sizes;
    for (const wchar_t* extension : {L".dxf", L".kxf"}) {
        const bool drawings = std::wstring_view(extension) == L".dxf";
        for (const std::wstring& name : FilesWithExtension(partFolder, extension)) {
            // Only the side part's files count: "NZ-50x50-05.dxf" is passed over, so it does not
            // list 50 a second time.
            if (name.find(prefix) == std::wstring::npos || name.find(L"-01") == std::wstring::npos)
                continue;
            const std::wstring size = SizeOfName(name);
            // The drawings give one size each, repeats included; the figures only new ones.
            if (drawings || std::find(sizes.begin(), sizes.end(), size) == sizes.end())
                sizes.push_back(size);
        }
    }
    return sizes;
}

}  // namespace kxnozzle
