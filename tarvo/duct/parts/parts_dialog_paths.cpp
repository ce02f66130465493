// The parts dialog's file paths, kept inside the route-parts folder whatever a drawing or a
// part table names.
#include "tarvo/duct/parts/parts_dialog_paths.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/parts/duct_part_state.h"

#include "host/base/format.h"

namespace tarvo::duct {

// Builds the dialog's paths in layers: the folder comes from the settings and gets a closing
// backslash if it has none, the part name is checked before it is joined on, and the preview
// suffix goes on last. A refusal travels up as nullopt and then as an empty string, so callers
// test for empty.
std::optional<std::wstring> RoutePartsFolder()
{
    if (!HasSetting(res::kEnvironmentSection, res::kRoutePartsKey))
        return std::nullopt;
    std::wstring folder = ReadSetting(res::kEnvironmentSection, res::kRoutePartsKey);
    if (!folder.ends_with(L'\\'))
        folder += L'\\';
    return folder;
}

std::wstring PartPathInLibrary(const std::wstring& partName)
{
    if (!IsPartNameInsideLibrary(partName))
        return {};
    const std::optional<std::wstring> folder = RoutePartsFolder();
    return folder ? *folder + partName : std::wstring();
}

std::wstring PreviewDrawingPath(const std::wstring& partName, int representationType)
{
    const std::wstring base = PartPathInLibrary(partName);
    if (base.empty())
        return {};
    // Type 3 gives "-03.dxf" and type 12 gives "-12.dxf".
    return base + host::Format(L"-%02d.dxf", representationType);
}

}  // namespace tarvo::duct
