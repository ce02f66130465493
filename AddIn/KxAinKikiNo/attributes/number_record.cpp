/*
 * Applies the palette's values to a copy of an attribute record and hands the copy back only if at
 * least one item was found in it.
 */
#include "AddIn/KxAinKikiNo/attributes/number_record.h"

#include "kxcomn/data/attribute_data.h"

namespace kikino {

std::optional<host::StringList> WithNumberValues(const host::StringList& record,
                                                 const NumberValues& values)
{
    host::StringList changed = record;
    CAttributeData data;
    bool any = false;
    // The call stands left of the || so that it runs for each item; the other way round, the first
    // success would skip all later writes.
    auto set = [&](const wchar_t* id, const std::wstring& value) {
        // -1: the record lacks the item, which is left out rather than added.
        any = data.SetAtAtt(&changed, id, value) == 0 || any;
    };
    if (values.workItemCode)
        set(L"S501", *values.workItemCode);
    set(L"S001", values.number);
    set(L"SPEC", values.spec);
    if (values.name)
        set(L"SNAM", *values.name);
    if (!any)
        return std::nullopt;
    return changed;
}

}  // namespace kikino
