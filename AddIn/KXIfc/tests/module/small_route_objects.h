// small.ifc's pipe run, flexible pipe and pump as the import leaves them for the rebuild: their
// property lists and imported points. The pipe run carries the large material code "A" of a
// straight pipe (small.ifc gives "B", which names a pipe part), the flexible pipe the copper
// refrigerant codes, and the pump the code of the sample air-conditioning unit.
#pragma once

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace small_route {

inline host::StringList PipeRun()
{
    return {L"Pset_BE-Bridge_Common", L"data_class", L"P", L"connecting_point_1", L"0,1000,2500",
            L"connecting_point_2", L"3000,1000,2500", L"Pset_BE-Bridge_PipeCommon",
            L"large_material_code", L"A", L"middle_material_code", L"10", L"small_material_code",
            L"01", L"nominal_outer_size_1", L"50"};
}

inline std::vector<host::Point3d> PipeRunPoints() { return {{0, 1000, 2500}, {3000, 1000, 2500}}; }

inline host::StringList FlexiblePipe()
{
    return {L"Pset_BE-Bridge_Common", L"data_class", L"P", L"connecting_point_1", L"0,2000,2400",
            L"connecting_point_2", L"1000,2500,2400", L"Pset_BE-Bridge_PipeCommon",
            L"large_material_code", L"A", L"middle_material_code", L"20", L"small_material_code",
            L"02", L"nominal_outer_size_1", L"9.52", L"Pset_BE-Bridge_FlexibleSegment", L"cp",
            L"500,2000,2400"};
}

inline host::StringList Pump()
{
    return {L"Pset_BE-Bridge_Common", L"data_class", L"K", L"setting_basis_point", L"3000,3000,0",
            L"Pset_BE-Bridge_EquipmentData", L"CGRYCODE", L"KXPUMP00000001"};
}

inline host::Point3d PumpPoint() { return {3000, 3000, 0}; }

}  // namespace small_route
