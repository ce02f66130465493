// The old-material table of the parts library.
#include "tarvo/duct/library/old_materials.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/library/route_folder.h"

#include "host/base/format.h"
#include "host/base/profile.h"

#include <cstddef>

namespace tarvo::duct {

void OldMaterialPaths(const std::wstring& routeFolder, const std::wstring& first,
                      const std::wstring& second, int materialNumber, std::wstring* type,
                      std::wstring* material, std::wstring* folder, std::wstring* tablePath)
{
    if (!tarvo::HasSetting(tarvo::res::kEnvironmentSection, tarvo::res::kStandardPartsKey))
        return;
    const std::wstring parts = StandardPartsFolder();
    if (!IsSafeRouteFolder(routeFolder))
        return;  // a palette text must not lead the read out of the parts library
    const std::wstring file = parts + routeFolder + tarvo::LoadText(tarvo::res::kOldMaterialFile);
    const std::wstring value = host::ReadProfileString(
        file, first + second,
        host::Format(tarvo::LoadText(tarvo::res::kOldMaterialKey), materialNumber), L"");
    const std::size_t firstSeparator = value.find(L'\\');
    // A value that names no folder is no old-material entry.
    if (value.empty() || firstSeparator == std::wstring::npos)
        return;
    const std::size_t secondSeparator = value.find(L'\\', firstSeparator + 1);
    const std::size_t lastSeparator = value.rfind(L'\\');
    if (type != nullptr)
        *type = value.substr(firstSeparator + 1, secondSeparator == std::wstring::npos
                                                     ? std::wstring::npos
                                                     : secondSeparator - firstSeparator - 1);
    if (material != nullptr)
        *material = value.substr(lastSeparator + 1);
    if (folder != nullptr)
        *folder = value.substr(0, lastSeparator);
    if (tablePath != nullptr)
        *tablePath = host::Format(L"%s%s\\%s\\%s%s", parts, routeFolder, first, second, value);
}

void LookupOldMaterial(const std::wstring& shape, const std::wstring& use, int kindIndex,
                       std::wstring& type, std::wstring& material)
{
    OldMaterialPaths(CurrentRouteFolder(), shape, use, kindIndex, &type, &material, nullptr,
                     nullptr);
}

}  // namespace tarvo::duct
