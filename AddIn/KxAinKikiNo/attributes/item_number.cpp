/*
 * Reads an item's number values through the attribute data and writes them by a read, change and
 * append of the whole record. The change is made on a copy, so the item is touched only by the
 * final append.
 */
#include "AddIn/KxAinKikiNo/attributes/item_number.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"

namespace kikino {

ItemNumberValues ReadItemNumberValues(host::ObjectId item)
{
    CAttributeData data;
    return {data.GetValueAttID(item, L"S501"), data.GetValueAttID(item, L"S001"),
            data.GetValueAttID(item, L"SPEC")};
}

NumberWrite WriteItemNumberValues(host::ObjectId item, const NumberValues& values)
{
    host::StringList record;
    const int read = ApiComn_extractAttributesArrayID(item, kAttributeApp, &record, false);
    if (read < 0)
        return NumberWrite::Failed;
    // A result of 1 is no failure: there is just no record to change.
    if (read == 1)
        return NumberWrite::NothingToWrite;
    const auto changed = WithNumberValues(record, values);
    if (!changed)
        return NumberWrite::NothingToWrite;
    return ApiComn_appendAttributesArray(item, kAttributeApp, &*changed, true) == 0
               ? NumberWrite::Written
               : NumberWrite::Failed;
}

}  // namespace kikino
