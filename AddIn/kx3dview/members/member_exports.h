// The member table's rows and the exports of the member modules they name. A row is a string
// array: [0] the member name ("Girder" or "Column"), [1] the file name of a loaded module, [2]
// and [3] the names of its two exports; rows of other names (the classifier's "GKD" rows) are
// not the builder's. Each export answers 0 for success.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class Entity;
class Polyline;
}  // namespace host

namespace kx3d::members {

using MemberTable = std::vector<std::vector<std::wstring>>;

inline constexpr wchar_t kGirderRow[] = L"Girder";
inline constexpr wchar_t kColumnRow[] = L"Column";

// Member types of the classifier: what the builder makes.
inline constexpr int kGirderType = 1;
inline constexpr int kColumnType = 3;

// A girder's axis as a new polyline and new auxiliary entities (the builder crosses the axis
// with the third and fourth of them); the builder deletes all of them.
using GirderAxisExport = int (*)(host::ObjectId member, host::Polyline** axis,
                                 std::vector<host::Entity*>* auxiliaries);
// A column's base point and its rotation in radians.
using ColumnBaseExport = int (*)(host::ObjectId member, host::Point3d* base, double* angleRad);
// The section's dimensions (see the member kinds of build_member.h).
using SectionExport = int (*)(host::ObjectId member, std::vector<double>* dimensions);

}  // namespace kx3d::members
