/*
 * Lets the user pick block references and keeps those that carry the pit item.
 */
#include "AddIn/KxKXMSL/records/masu_selection.h"

#include "AddIn/KxKXMSL/records/attribute_items.h"
#include "kxcomn/data/attribute_data.h"

#include "host/db/coded_value.h"
#include "host/editor/selection.h"

#include <string>

namespace kxmsl {

bool IsMasu(host::ObjectId entity)
{
    return HasAttributeItem(entity, L"SM01", kxcomn::kAttributeApp);
}

bool SelectMasus(std::vector<host::ObjectId>& ids)
{
    ids.clear();
    // Group code 0 filters by entity type and the -4 entries are the brackets of the AND group.
    // The filter can't see the attribute record, so IsMasu tests each picked reference afterwards.
    const host::CodedList filter{
        {-4, std::wstring(L"<AND")}, {0, std::wstring(L"INSERT")}, {-4, std::wstring(L"AND>")}};
    auto selected = host::SelectionSet::Select(L"", &filter);
    if (!selected)
        return false;
    const host::ObjectIdList picked = selected->Ids();
    if (picked.empty())
        return false;
    for (const host::ObjectId id : picked)
        if (IsMasu(id))
            ids.push_back(id);
    return true;
}

}  // namespace kxmsl
