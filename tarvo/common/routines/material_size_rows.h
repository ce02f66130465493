// The sizes a pipe or conduit palette lists from a material's route table
// ("<system>\材質\<material>-RT.csv", a "|" table of a row per size: field 1 the size, 3 its outer
// diameter). The table is product data a user edits: a row whose outer diameter is a word or an
// overflow must not list a size that draws as 0 or infinity. Main thread only.
#pragma once

#include "host/base/text.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace kxcomn {
struct NumberedRow;
}  // namespace kxcomn

namespace tarvo {

// The rows of a route table as every reader of it takes them: shared, and the count of them that
// may be used (a last row without its line end is left out: its drawing name may be cut).
struct RouteTableRows {
    std::shared_ptr<const std::vector<kxcomn::NumberedRow>> rows;
    std::size_t usable = 0;
};

// The route table at table, a table missing, without a row or cut short said once with its file
// (a table there that cannot be read its reader has said). No rows when it cannot be read.
RouteTableRows ReadRouteTable(const std::wstring& table);

// Whether the row's outer diameter (field 3) is a number from 0 to 100000; said once, with the
// table, line and field, when it is not.
bool HasUsableOuterDiameter(const std::wstring& table, const kxcomn::NumberedRow& row);

// The rows of the route table at table in file order, every field kept, each with an outer
// diameter in field 3 that is a number from 0 to 100000 and a size (field 1, ignoring case) no
// row before it has. The other rows are passed over, the first of each kind said once with the
// table, its line (and the field); so is a table that is missing or holds no row. A last row
// without its line end is said and passed over: its drawing name may be cut. Empty when the
// table cannot be read (its reader has said why).
std::vector<host::StringList> ListedSizeRows(const std::wstring& table);

}  // namespace tarvo
