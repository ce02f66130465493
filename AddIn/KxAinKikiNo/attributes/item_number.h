// An equipment item's number values in its KX_ATTR record: read for the palette, and written
// from it. A write changes only the items the record holds and touches the item only when there
// is something to change.
#pragma once

#include "AddIn/KxAinKikiNo/attributes/number_reading.h"
#include "AddIn/KxAinKikiNo/attributes/number_record.h"

#include "host/db/ids.h"

namespace kikino {

inline constexpr wchar_t kAttributeApp[] = L"KX_ATTR";

// S501, S001 and SPEC of the item; empty for each it lacks.
ItemNumberValues ReadItemNumberValues(host::ObjectId item);

enum class NumberWrite {
    Written,
    NothingToWrite,  // the record holds none of the items (or the item has no record)
    Failed,          // the item cannot be read or written; its record is as it was
};

NumberWrite WriteItemNumberValues(host::ObjectId item, const NumberValues& values);

}  // namespace kikino
