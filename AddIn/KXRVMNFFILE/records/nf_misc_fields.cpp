// Shared pieces of the penetration to embedded-hardware records.
#include "AddIn/KXRVMNFFILE/records/nf_misc_fields.h"

#include "AddIn/KXRVMNFFILE/records/nf_misc_run_state.h"
#include "AddIn/KXRVMNFFILE/records/nf_problems.h"
#include "AddIn/KXRVMNFFILE/services/nf_queries.h"
#include "AddIn/KXRVMNFFILE/services/nf_shared_texts.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/result.h"

#include <cmath>

namespace kxrvmnf {

// Gives the record classes their common reads: attributes, elevation and floor code of an element,
// name slots and table rows. Elevation and floor code fall back on the values in MiscRunState, so
// the run's prepare step has to come before them.
std::wstring AttributeOf(host::ObjectId element, const std::wstring& id)
{
    return CAttributeData().GetValueAttID(element, id);
}

host::Vector3d PlanDirection(double angleDeg)
{
    const double a = NfRec_DegToRad(angleDeg);
    return {std::cos(a), std::sin(a), 0.0};
}

double ElementElevation(host::ObjectId element)
{
    // SELV is taken as it is; the floor-level offset is added to S401 only.
    const std::wstring selv = AttributeOf(element, L"SELV");
    if (!selv.empty())
        return host::WtoF(selv);
    return host::WtoF(AttributeOf(element, L"S401")) + MiscRunState().floorLevelOffset;
}

std::wstring ElementFloorCode(host::ObjectId element)
{
    const std::wstring sfln = AttributeOf(element, L"SFLN");
    if (!sfln.empty() && sfln != L"-") {
        // A single blank from the query counts as no code, and the drawing's floor code is used
        // instead.
        const std::wstring code = NfQry_FloorCode(sfln, 2);
        if (code != L" ")
            return code;
    }
    return MiscRunState().drawingFloorCode;
}

bool FillNameSlots(const std::wstring& objectName, const std::wstring& names, NameSlots& slots)
{
    // Checked before the slots are cleared, so a refused list leaves the caller's slots as they
    // were.
    if (NfRec_CheckNameList(names) != 0)
        return false;
    slots = {};
    slots[0] = objectName;
    if (names.empty())
        return true;
    host::StringList list;
    kxcomn::AppendFields(names, L',', kxcomn::ColumnSelection(), list);
    for (std::size_t n = 0; n < list.size() && n + 1 < slots.size(); ++n)
        slots[n + 1] = list[n];
    return true;
}

std::optional<host::StringList> FindTableRow(
    std::wstring_view subPath, std::size_t minFields,
    const std::function<bool(const host::StringList&)>& accepts, bool* tableRead)
{
    const std::wstring path = Shared().systemFolder + std::wstring(subPath);
    auto rows = kxcomn::ReadNumberedTable(path, 0, L'|');
    // Set before the early return, so a caller can tell an unreadable table from one without a
    // matching row.
    if (tableRead != nullptr)
        *tableRead = rows.HasValue();
    if (!rows) {
        host::LogLine(host::Format(L"%s: table cannot be read", path.c_str()));
        return std::nullopt;
    }
    for (const kxcomn::NumberedRow& row : *rows) {
        // The length check comes first because the callbacks index the fields without checking; a
        // short row is logged and the search goes on.
        if (row.fields.size() < minFields) {
            host::LogLine(host::Format(L"%s:%d: fewer than %d fields: row not used", path.c_str(),
                                       row.line, static_cast<int>(minFields)));
            continue;
        }
        if (accepts(row.fields))
            return row.fields;
    }
    return std::nullopt;
}

}  // namespace kxrvmnf
