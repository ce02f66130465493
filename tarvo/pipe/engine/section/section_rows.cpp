// Attribute rows of mirrored parts.
#include "tarvo/pipe/engine/section/section_rows.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"

namespace tarvo::pipe {

// Reads and edits attribute rows as text of the form id, value and further fields split by bars.
// Rows are loaded into a list, changed there and take effect only when written back, so several
// edits can share one write. Only the first row of an id is read or replaced.
std::wstring SectionRowValue(const host::StringList& rows, const std::wstring& id)
{
    const std::wstring prefix = id + L"|";
    for (const std::wstring& row : rows)
        if (row.starts_with(prefix)) {
            const std::wstring rest = row.substr(prefix.size());
            return rest.substr(0, rest.find(L'|'));
        }
    return {};
}

void SetSectionRowValue(host::StringList& rows, const std::wstring& id, const std::wstring& value)
{
    // The bar is part of the prefix, so S40 does not match a row of S401.
    const std::wstring prefix = id + L"|";
    for (std::wstring& row : rows)
        if (row.starts_with(prefix)) {
            const std::wstring rest = row.substr(prefix.size());
            const auto bar = rest.find(L'|');
            // Later fields survive: S304|500|6|1| set to 800 becomes S304|800|6|1|.
            row = prefix + value + (bar == std::wstring::npos ? L"|" : rest.substr(bar));
            return;
        }
    rows.push_back(prefix + value + L"|");
}

void SetSlopeRow(host::StringList& rows, double slope)
{
    // Four significant digits, so 0.0123456 is stored as 0.01235.
    const std::wstring row = host::Format(L"S402|%.*g|6|1|99|1|", 4, slope);
    for (std::wstring& existing : rows)
        if (existing.starts_with(L"S402|")) {
            existing = row;
            return;
        }
    rows.push_back(row);
}

host::StringList SectionRowsOf(host::ObjectId part)
{
    return hostutil::XDataStrings(part, kxcomn::kAttributeApp).value_or(host::StringList{});
}

bool WriteSectionRows(host::ObjectId part, const host::StringList& rows)
{
    return hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows) ==
           hostutil::XDataWrite::Written;
}

}  // namespace tarvo::pipe
