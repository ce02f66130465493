// Outlet and exposed box counting.
#include "tarvo/common/box_counting.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"

namespace {

// Counts box parts into line items and files these under the box group of each floor. AddBoxItem
// turns a part's attributes into an item, or raises the count of the one already there.
// FileBoxItems then gives the groups plain pointers, while the box item list stays the owner and
// must outlive them. Counting for a floor has to be finished before filing, since items added
// later are in no group, and filing twice would list the items twice.
constexpr wchar_t kBoxGroup[] = L"ボックス類";
constexpr wchar_t kBoxUnit[] = L"個";
constexpr std::int32_t kOutletBoxCode = 9001;
constexpr std::int32_t kExposedBoxCode = 9002;

bool IsUncounted(const std::wstring& boxId)
{
    return boxId.empty() || boxId == L"-" || boxId == L"－";
}

}  // namespace

std::wstring GetAttributeValueName(const std::wstring&, const std::wstring& value)
{
    return value;
}

void AddBoxItem(QuantityItems& items, host::ObjectId part, bool trace)
{
    CAttributeData attributes;
    const std::wstring boxId = attributes.GetValueAttID(part, L"S453");
    if (trace)
        host::Print(host::Format(L"ボックス名称ID=[%s]\n", boxId.c_str()));
    if (IsUncounted(boxId))
        return;
    const std::wstring boxName = GetAttributeValueName(L"S453", boxId);
    const std::wstring installation = attributes.GetValueAttID(part, L"S302");
    if (trace) {
        host::Print(host::Format(L"名称=[%s]\n", boxName.c_str()));
        host::Print(host::Format(L"接地区分=[%s]\n", installation.c_str()));
    }
    auto item = std::make_unique<StQuantityItem>();
    // Only the exact text 露出 makes an exposed box; any other value, an empty one included, counts
    // as an outlet box.
    const bool exposed = installation == L"露出";
    item->name = exposed ? L"露出ボックス" : L"アウトレットボックス";
    item->code = exposed ? kExposedBoxCode : kOutletBoxCode;
    item->unit = kBoxUnit;
    item->columns[2][0] = boxName;
    item->note = attributes.GetValueAttID(part, L"S315");
    // If the name is already listed, the item built above is discarded and only the count rises,
    // so box name and note stay those of the first part.
    for (auto it = items.begin(); it != items.end(); ++it) {
        if ((*it)->name == item->name) {
            ++(*it)->count;
            return;
        }
        // Ordinal order of the names, as the report lists them.
        if ((*it)->name > item->name) {
            // In a sorted list the first larger name proves that no equal one follows. アウトレットボックス
            // sorts before 露出ボックス, so an outlet box found second still goes to the front. The
            // return is needed because insert invalidates the iterator.
            items.insert(it, std::move(item));
            return;
        }
    }
    items.push_back(std::move(item));
}

void FileBoxItems(std::vector<QuantityGroup>& groups, const QuantityItems& boxItems)
{
    if (boxItems.empty() || groups.empty())
        return;
    // Each item is its own heap object, so these pointers survive a reallocation of boxItems but
    // not the removal of an item.
    std::vector<StQuantityItem*> pointers;
    for (const auto& item : boxItems)
        pointers.push_back(item.get());
    for (QuantityGroup& group : groups)
        if (group.name == kBoxGroup) {
            group.items.insert(group.items.end(), pointers.begin(), pointers.end());
            return;
        }
    groups.push_back({kBoxGroup, std::move(pointers)});
}

void FileBoxItemsOfReport(QuantityReport& report)
{
    if (report.trace) {
        host::Print(L"ボックスの集計と積算 Result in\n");
        host::Print(host::Format(L" iSize1=%d\n", static_cast<int>(report.sections.size())));
    }
    for (QuantitySection& section : report.sections)
        for (QuantityFloor& floor : section.floors)
            FileBoxItems(floor.groups, floor.boxItems);
}
