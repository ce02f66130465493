/*
 * Builds a symbol's attribute list from the first list of the attribute file and attaches the
 * symbol's records to an entity, the link record first. The link record alone decides the result;
 * without an attribute list the symbol simply carries no attributes.
 */
#include "AddIn/KXPid/symbols/symbol_records.h"

#include "AddIn/KXPid/definitions/pid_definition.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"

namespace kxpid {

std::optional<host::StringList> SymbolAttributeList(const SymbolValues& values)
{
    CAttributeData data;
    data.InitData(0);
    data.m_dScale = 1.0;
    data.m_dHeight = 0.0;
    (void)data.ReadData2(PidState::Get().symAttrPath, 0);
    kxcomn::StringListArray lists;
    (void)data.WriteData(data.m_attTable, lists);
    data.FreeData(0);
    // Holds a copy of the list, so the result no longer depends on the pointers in lists once
    // WriteDataFree has been given them.
    std::optional<host::StringList> list;
    if (!lists.empty() && lists.front() != nullptr)
        list = *lists.front();
    (void)data.WriteDataFree(lists);
    if (!list)
        return std::nullopt;
    // An ID the file does not list is not added.
    (void)data.SetAtAtt(&*list, L"S001", values.equipNo);
    (void)data.SetAtAtt(&*list, L"SBNM", values.kind);
    (void)data.SetAtAtt(&*list, L"S002", values.classCode);
    (void)data.SetAtAtt(&*list, L"SLV4", values.angle);
    list->push_back(kSymbolExtraItem);
    return list;
}

bool WriteSymbolRecords(host::ObjectId id, const SymbolValues& values, bool lineSymbol)
{
    const host::StringList link{lineSymbol ? kLineSymbolLink : kPointSymbolLink};
    if (ApiComn_appendAttributesArray(id, kxcomn::kLinkApp, &link, false) != 0)
        return false;
    // The link is already on the entity here, so a failed append of the attributes does not change
    // the result.
    if (const auto attributes = SymbolAttributeList(values))
        (void)ApiComn_appendAttributesArray(id, kxcomn::kAttributeApp, &*attributes, false);
    return true;
}

}  // namespace kxpid
