// The palette's values written into an item's KX_ATTR record: S501 (the work item's code), S001
// (symbol-number), SPEC and SNAM. Only items the record holds change; none is added.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

namespace kikino {

struct NumberValues {
    std::optional<std::wstring> workItemCode;  // none: the work item has no code in the table
    std::wstring number;                       // the S001 value, "symbol-number"
    std::wstring spec;
    std::optional<std::wstring> name;  // none: the symbol is not in the current list
};

// The record with the values set, or none when it holds none of their items (nothing to write
// back). The given record is never changed, so a failed write leaves the item as it was.
std::optional<host::StringList> WithNumberValues(const host::StringList& record,
                                                 const NumberValues& values);

}  // namespace kikino
