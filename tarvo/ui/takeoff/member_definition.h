// The per-member output definition files (<report folder>\<middle classification>.csv: estimate
// name | sort order | unit | attribute ids ...) and the filling of a quantity line from them.
#pragma once

#include "tarvo/ui/takeoff/quantity_item.h"

#include "host/base/text.h"

#include <string>

// The type field of the part's first KX_ATTR entry beginning with the id; empty for an empty id
// or none.
std::wstring Report_AttributeType(host::ObjectId part, const std::wstring& id);
// The last row of the code's definition file whose first column is the estimate name: 0 found,
// 1 not in the file, -1 no report folder or the file cannot be read. A code that is no plain
// file name (a separator or "..") is a file that cannot be read. A row whose sort-order column
// is no whole number counts as not in the file, and the log names the file and line.
int Report_ReadMemberDefinition(const std::wstring& code, const std::wstring& estimateName,
                                host::StringList& row);
// The part's estimate name: SNAM, else SBNM (warning 688); empty, with error 689, when both are.
std::wstring Report_EstimateName(host::ObjectId part, const std::wstring& code);
// Names the line and fills its columns from firstSlot on from the definition row of the part's
// estimate name: 0 found; 1 otherwise (name set, sort order 9999, error 691; or nothing when the
// part has no estimate name).
int Report_FillFromDefinition(StQuantityItem& line, host::ObjectId part, const std::wstring& code,
                              int firstSlot);
// Columns from firstSlot on from the row's attribute ids (columns 3 ...), at most ten and never
// past slot 9; keepTypes also fills the type block.
void Report_FillColumns(StQuantityItem& line, host::ObjectId part, const host::StringList& row,
                        int firstSlot, bool keepTypes);
