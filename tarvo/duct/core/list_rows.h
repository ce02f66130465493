// The value of one row of a list of "|" rows (field 0 the key, field 1 the value), as the duct
// engine and the palettes keep attribute and setting rows in memory.
#pragma once

#include "host/base/text.h"

#include <cstddef>
#include <optional>
#include <string>

// In the first row with at least two fields whose field 0 equals key (with case), field 1
// becomes value and the row is joined again with "|"; other rows are not touched. 0 when a row
// was changed, -1 when no row has the key.
int DuctCore_SetListValue(const std::wstring& key, host::StringList& rows,
                          const std::wstring& value);

namespace tarvo::duct {

// The index of the first row with at least two fields whose field 0 equals key (with case), its
// fields into fields; nullopt when no row has the key.
std::optional<std::size_t> FindKeyedRow(const host::StringList& rows, const std::wstring& key,
                                        host::StringList& fields);

}  // namespace tarvo::duct
