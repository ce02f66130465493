// Free nozzle numbers from the "SNN" attributes of the drawing's program parts.
#include "tarvo/app/shared/nozzle_numbers.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/coded_value.h"
#include "host/editor/selection.h"

#include <algorithm>
#include <set>

namespace {

// The numbers after "prefix-" in the values of the part's SNN items.
void CollectNozzleNumbers(host::ObjectId part, const std::wstring& prefix, std::set<int>& numbers)
{
    const auto items = hostutil::XDataStrings(part, kxcomn::kAttributeApp);
    if (!items)
        return;
    const std::wstring lead = prefix + L"-";
    for (const std::wstring& item : *items) {
        if (!item.starts_with(L"SNN"))
            continue;
        const auto first = item.find(L'|');
        if (first == std::wstring::npos)
            continue;
        const auto second = item.find(L'|', first + 1);
        const std::wstring value = item.substr(first + 1, second == std::wstring::npos
                                                              ? std::wstring::npos
                                                              : second - first - 1);
        if (value.starts_with(lead))
            numbers.insert(host::WtoI(std::wstring_view(value).substr(lead.size())));
    }
}

}  // namespace

int KxceComn_NextNozzleNumbers(const std::wstring& prefix, int n, std::vector<std::wstring>& names,
                               bool fillGaps)
{
    names.clear();
    if (prefix.empty() || n < 1)
        return 0;
    const host::CodedList filter{
        {0, std::wstring(L"INSERT")},
        {-3, {}},
        {1001, host::Format(L"%s,%s", kxcomn::kLinkApp, kxcomn::kAttributeApp)}};
    auto selection = host::SelectionSet::Select(L"X", &filter);
    if (!selection)
        return 0;
    std::set<int> used;
    for (const host::ObjectId id : selection->Ids())
        CollectNozzleNumbers(id, prefix, used);

    const int highest = used.empty() ? 0 : std::max(0, *used.rbegin());
    std::vector<int> numbers;
    if (fillGaps)
        for (int k = 1; k < highest && static_cast<int>(numbers.size()) < n; ++k)
            if (!used.contains(k))
                numbers.push_back(k);
    for (int k = highest + 1; static_cast<int>(numbers.size()) < n; ++k)
        numbers.push_back(k);
    for (const int k : numbers)
        names.push_back(host::Format(L"%s-%d", prefix, k));
    return 1;
}
