// Attribute files of part drawings: every part drawing of the parts library has a "|"-separated
// file of its default attribute items beside it (one row per item: columns 1 and 2 belong to the
// tools that write the library; 3 ID, 4 default value, 5 type, 6 input flag, 7 number, 8 display
// flag). This file finds that file for a drawing, names the part after its location and reads
// the drawing the file names.
#pragma once

#include "kxcomn/export.h"

#include <optional>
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

// The drawing a part's attribute file names in item id (SSNM its single-line drawing, SDNM its
// double-line one): the value of the first row "id|value|..." or "part|folder|id|value|...", a
// path below the folder the caller joins it to. An empty value or "-" names none, nor does a
// file without the item: both give an empty name, unsaid (the caller may have a drawing of its
// own). nullopt, said once naming the file (and line and field, data_warnings.h), when the file
// is not found or cannot be read, holds no row, or the value leads out of that folder (a ".."
// step, a root, a drive); a file cut short is said too, its value still taken. The pipe
// fittings and the conduits' cross joints find their drawing here.
KXCOMN_API std::optional<std::wstring> PartDrawingNameOf(const std::wstring& attributeFile,
                                                         std::wstring_view id);

}  // namespace kxcomn
