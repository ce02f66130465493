// Outlet and exposed box counting.
#include "tarvo/ui/takeoff/box_counting.h"

#include "tarvo/ui/takeoff/takeoff_tables.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"

namespace {

// Serves both as the name Report_MergeBoxGroup searches for and as the name it gives a new group,
// so the two steps always agree.
constexpr wchar_t kBoxGroup[] = L"ボックス類";
constexpr wchar_t kBoxUnit[] = L"個";
constexpr int kOutletBoxOrder = 9001;
constexpr int kExposedBoxOrder = 9002;

// The two dashes are different characters, the ASCII hyphen and the full-width one, and either one
// alone marks a part without a box.
bool IsUncounted(const std::wstring& boxId)
{
    return boxId.empty() || boxId == L"-" || boxId == L"－";
}

}  // namespace

int Report_AddBoxItem(QuantityItems& boxes, host::ObjectId part)
{
    CAttributeData attributes;
    const std::wstring boxId = attributes.GetValueAttID(part, L"S453");
    tarvo::TakeOffTrace(host::Format(L"ボックス名称ID=[%s]\n", boxId));
    if (IsUncounted(boxId))
        return 0;
    // Without a display text in the parameter table the id itself names the box.
    std::wstring boxName = boxId;
    (void)Report_LookupParamText(L"S453", boxId, boxName);
    const std::wstring mounting = attributes.GetValueAttID(part, L"S302");
    tarvo::TakeOffTrace(host::Format(L"名称=[%s]\n", boxName));
    tarvo::TakeOffTrace(host::Format(L"接地区分=[%s]\n", mounting));
    auto line = std::make_unique<StQuantityItem>();
    // Only the exact text "露出" makes an exposed box; any other S302 value, an empty one included,
    // counts as an outlet box.
    const bool exposed = mounting == L"露出";
    line->name = exposed ? L"露出ボックス" : L"アウトレットボックス";
    line->sortOrder = exposed ? kExposedBoxOrder : kOutletBoxOrder;
    line->unit = kBoxUnit;
    // The box name and the remark come from the part that opens the line. Later parts of the same
    // line name only raise its count: three outlet boxes with different S453 texts give one line
    // with count 3 and the first one's text.
    line->columns[takeoff_column::kValue][0] = boxName;
    line->quantityMode = 0;
    line->count = 1;
    line->quantity = 0;
    line->remark = attributes.GetValueAttID(part, L"S315");
    // The scan relies on the list being sorted by name: the first greater name proves that no
    // equal one follows. It returns right after the insert because the iterator may no longer be
    // valid.
    for (auto it = boxes.begin(); it != boxes.end(); ++it) {
        if ((*it)->name == line->name) {
            ++(*it)->count;
            return 0;
        }
        if ((*it)->name > line->name) {
            boxes.insert(it, std::move(line));
            return 0;
        }
    }
    boxes.push_back(std::move(line));
    return 0;
}

int Report_MergeBoxGroup(MidGroups& groups, QuantityItems& boxes)
{
    if (boxes.empty() || groups.empty())
        return 0;
    StMidGroup* target = nullptr;
    for (const auto& group : groups)
        if (group->name == kBoxGroup) {
            target = group.get();
            break;
        }
    if (target == nullptr) {
        groups.push_back(std::make_unique<StMidGroup>());
        target = groups.back().get();
        target->name = kBoxGroup;
    }
    // The lines are appended without being merged into lines the group already has.
    for (auto& line : boxes)
        target->items.push_back(std::move(line));
    // Drops the null pointers left by the moves, and makes a second call for the same entry do
    // nothing.
    boxes.clear();
    return 0;
}

int Report_MergeBoxes(ReportAreas& areas)
{
    tarvo::TakeOffTrace(L"ボックスの集計と積算 Result in\n");
    tarvo::TakeOffTrace(host::Format(L" iSize1=%d\n", static_cast<int>(areas.size())));
    for (const auto& area : areas)
        for (const auto& entry : area->categories[0])
            (void)Report_MergeBoxGroup(entry->groups, entry->boxes);
    return 0;
}
