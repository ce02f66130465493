// The list rows of the layer-set dialog moved one place, and the model's sets or groups put in
// the order of the rows afterwards.
#pragma once

#include "host/base/text.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace host {
class ListView;
}

namespace kxxref {

// The topmost selected row moved one place up (step -1) or down (step 1), with its text; the row
// now at its old place loses the selection, the moved one is selected and focused. The new row,
// or -1 when nothing moves (none selected, the first row up, the last row down).
int MoveTopmostSelectedRow(host::ListView& list, int step);

// The selected rows, top first.
std::vector<int> SelectedRows(const host::ListView& list);

// The rows' texts, top first.
host::StringList RowTexts(const host::ListView& list);

// The records in the order of the rows' texts, records of one name keeping their order; records
// no row names are dropped.
template <typename Record>
std::vector<Record> InRowOrder(const std::vector<Record>& records, const host::StringList& rows)
{
    std::vector<Record> ordered;
    for (const std::wstring& row : rows)
        std::copy_if(records.begin(), records.end(), std::back_inserter(ordered),
                     [&row](const Record& record) { return record.name == row; });
    return ordered;
}

}  // namespace kxxref
