// The joint tables of pipe and conduit materials ("<system>\材質\<material>-RB.csv"): "|" tables
// that give the route's fittings their joint folders below the route-parts index. A pipe table
// has a row per fitting code (the route table's S330): field 2 the folder of the sizes from the
// boundary up, 3 that of the smaller sizes, 4 the boundary size. A conduit table has one row:
// code, joint folder and a value kept beside it. These tables are product data a user edits:
// a row the reader cannot use is said, never read as another folder. A flexible pipe's table has
// a row per fitting code too: code, the folder of its tees and a value kept beside it. Main
// thread only.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

namespace tarvo {

// The joint folders of a pipe fitting code, as the table writes them.
struct JointFolders {
    std::wstring fromBoundary;   // field 2
    std::wstring belowBoundary;  // field 3
    std::wstring boundarySize;   // field 4, a number
};

// The first row of table whose field 1 equals fittingCode ignoring case. nullopt, said once with
// the table (and the row's line and field), when the table is missing or holds no such row, or
// the row has fewer than four fields or a boundary size that is no number from 0 to 100000; a
// table that cannot be read its reader has said. A last row without its line end is said and
// passed over: its last field may be cut.
std::optional<JointFolders> ReadJointFolders(const std::wstring& table,
                                             const std::wstring& fittingCode);

// The first whole row of table whose field 1 equals code ignoring case, every field kept, its
// field 2 a joint folder below the route-parts index (the flexible pipe's tee folder: names
// between "\" or "/", none empty and each one IsSafePathComponent passes). nullopt, said once
// with the table (and the row's line and field), when the table is missing or holds no such row,
// or the row has no field 2 or a folder leading out of the index; a table that cannot be read its
// reader has said. A last row without its line end is said and passed over.
std::optional<host::StringList> ReadJointRowOfCode(const std::wstring& table,
                                                   const std::wstring& code);

// The first row of a conduit material's joint table, every field kept; nullopt, said once with
// the table (and the row's line), when the table is missing, holds no row or its first row has
// no joint folder field. A last row without its line end is said and passed over.
std::optional<host::StringList> ReadConduitJointRow(const std::wstring& table);

}  // namespace tarvo
