// The take-off file's value of a row for an attribute ID of the output format: a field as it is,
// the code a field's display text stands for, a number, or a fixed filler, and what an empty
// value becomes. Main thread only.
#pragma once

#include "AddIn/KXOStdInfo/takeoff/code_tables.h"
#include "AddIn/KXOStdInfo/takeoff/takeoff_rows.h"

#include <string>

namespace kxostd {

// The value of the ID (any case) for the row; "" for an ID that is not known. cinetCodes and
// position serve SNET alone: the code at that position of the row's codes, else field 18.
std::wstring AttributeValue(const TakeoffCodeTables& tables, const TakeoffRow& row,
                            const std::wstring& id, const host::StringList& cinetCodes = {},
                            std::size_t position = 0);

}  // namespace kxostd
