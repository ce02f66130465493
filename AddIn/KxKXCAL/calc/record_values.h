// Setting one value of a record's entries by key, with the outcome the fitting writer needs to
// tell a key the record lacks from a write that failed.
#pragma once

#include "AddIn/KxKXCAL/calc/cal_com_func.h"

#include <string_view>

namespace kxcal {

enum class ValueWrite {
    Written,  // every entry of the key took the value
    NoKey,    // no entry has the key: the record was left as it was
    Failed,   // the entity could not be read or written
};

// The value of every entry of the application's record whose key (first field, trimmed) is key;
// the entries are rebuilt from their fields, so further fields stay. Separator ":" for
// KX_DUCTPARA, "|" otherwise.
ValueWrite SetRecordValue(const cKXCAL_ComFunc& calc, host::ObjectId id, std::wstring_view key,
                          std::wstring_view value, std::wstring_view app);

}  // namespace kxcal
