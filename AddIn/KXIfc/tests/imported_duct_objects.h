// Imported duct objects as the import leaves them for the rebuild: each object's property list
// with its placement, its BE-Bridge pattern and its fitting set; among them the straight duct and
// the elbow of the sample small.ifc, which gives no direction vectors: theirs are those the
// export writes for these pieces.
#pragma once

#include "host/base/text.h"

namespace imported_ducts {

// A property list of the import: the placement set, the pattern and the fitting set.
inline host::StringList ImportedObject(int large, int small, const host::StringList& placement,
                                       const host::StringList& fitting)
{
    host::StringList list{L"Pset_BE-Bridge_Common"};
    list.insert(list.end(), placement.begin(), placement.end());
    list.insert(list.end(),
                {L"Pset_BE-Bridge_DuctCommon", L"large_pattern_number", std::to_wstring(large),
                 L"small_pattern_number", std::to_wstring(small), L"use", L"1",
                 L"Pset_BE-Bridge_DuctRectangleFitting"});
    list.insert(list.end(), fitting.begin(), fitting.end());
    return list;
}

// Pattern 3001: 400 x 300 from (0, 0, 2700) to (2000, 0, 2700).
inline host::StringList SmallIfcDuct()
{
    return ImportedObject(
        3, 1,
        {L"setting_basis_point", L"0,0,0", L"connecting_point_1", L"0,0,2700",
         L"connecting_point_2", L"2000,0,2700", L"main_vecter", L"1,0,0", L"sub_vecter", L"0,0,1"},
        {L"wa", L"400", L"ha", L"300", L"spal", L"1"});
}

// Pattern 1001: 400 x 300, turning from the duct's end to +Y. A 400-wide elbow cannot end 200
// from its corner as the sample's second point says; its second end lies where the program's
// elbow of these sizes ends, 600 along each leg from the corner (2600, 0).
inline host::StringList SmallIfcElbow()
{
    return ImportedObject(
        1, 1,
        {L"setting_basis_point", L"2000,0,2700", L"connecting_point_1", L"2000,0,2700",
         L"connecting_point_2", L"2600,600,2700", L"main_vecter", L"1,0,0", L"sub_vecter",
         L"0,1,0"},
        {L"wa", L"400", L"ha", L"300", L"wb", L"400", L"hb", L"300", L"ra", L"90"});
}

}  // namespace imported_ducts
