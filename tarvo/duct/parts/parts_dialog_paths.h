// Where the parts dialog finds a part's files: the route-parts folder of the main settings file
// and the preview drawing of a part name (SPNM) in a representation type.
#pragma once

#include <optional>
#include <string>

namespace tarvo::duct {

// [環境設定] 経路部品 of the main settings file ending in "\"; nullopt when the key is missing.
std::optional<std::wstring> RoutePartsFolder();
// folder + partName + "-" + the type as two digits + ".dxf"; empty when the folder key is missing
// or partName is empty or would leave the parts library (IsPartNameInsideLibrary).
std::wstring PreviewDrawingPath(const std::wstring& partName, int representationType);
// The route-parts folder + partName, with the same refusals as PreviewDrawingPath.
std::wstring PartPathInLibrary(const std::wstring& partName);

}  // namespace tarvo::duct
