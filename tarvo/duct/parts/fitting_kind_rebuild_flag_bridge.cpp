// The single/double flag writer and the stand-pattern look-up the rebuild calls, as the fitting
// redraw declares them; the fitting redraw's own definitions replace this file.
#include "tarvo/duct/parts/fitting_redraw.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/library/kind_tables.h"

#include <cstddef>
#include <string>

void DuctParts_SetSingleDoubleFlag(host::ObjectId part, int flag)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(part, L"KX_LINK", link) != hostutil::XDataRead::Found ||
        link.empty())
        return;
    std::wstring& record = link.front();
    std::size_t start = 0;
    for (int field = 0; field < 10; ++field) {
        const std::size_t bar = record.find(L'|', start);
        if (bar == std::wstring::npos)
            return;
        start = bar + 1;
    }
    const wchar_t mark = flag != 0 ? L'1' : L'0';
    if (start < record.size() && record[start] != L'|')
        record[start] = mark;
    else
        record.insert(start, 1, mark);
    (void)hostutil::WriteXDataStrings(part, L"KX_LINK", link);
}

int DuctParts_GetPartStandPattern(host::ObjectId part, std::wstring& use)
{
    CAttributeData data;
    use = data.GetValueAttID(part, L"S303");
    return use.empty() ? 0 : DuctCore_GetStandPattern(use);
}
