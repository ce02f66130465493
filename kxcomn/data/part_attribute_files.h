// Attribute files of part drawings: every part drawing of the parts library has a "|"-separated
// file of its default attribute items beside it (one row per item: columns 1 and 2 belong to the
// tools that write the library; 3 ID, 4 default value, 5 type, 6 input flag, 7 number, 8 display
// flag). This file finds that file for a drawing and names the part after its location.
#pragma once

#include "kxcomn/export.h"

#include <string>
#include <string_view>

namespace kxcomn {

// The folder below the standard-parts folder that holds the route parts.
inline constexpr const wchar_t* kRoutePartsFolder = L"経路部品";

// The attribute file of the part drawing at path. A path ending in ".csv" or ".csw" (the
// parameter sets of variable parts), in any case, is the file itself. A ".dxf" whose name ends in
// "-" and two digits (a view drawing, 機器A-01.dxf) gives the name without them with ".csv"
// (機器A.csv); any other name gets its extension replaced by ".csv" (or ".csv" added without
// one). The file lies in the drawing's folder, joined with the path's own last separator.
KXCOMN_API std::wstring AttributeFileName(std::wstring_view path);

// The part name of the attribute file at path ("/" counts as "\"): the name of the folder
// holding it; for a route part (a path containing 経路部品) the sub-folder path below
// "<standard-parts folder>\経路部品\", joined with "/" (ダクト/角), which is empty when the
// main settings file names no standard-parts folder.
KXCOMN_API std::wstring PartNameOfAttributeFile(std::wstring_view path);

}  // namespace kxcomn
