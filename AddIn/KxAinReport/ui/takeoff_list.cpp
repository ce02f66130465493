#include "AddIn/KxAinReport/ui/takeoff_list.h"

#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/takeoff/item_comparison.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace kxreport {

namespace takeoff_list_local {

// The tree level (1 to 7) each filter position reads; the items' names come after level 7.
constexpr int kFilterLevel[kFilterCount] = {1, 2, 3, 4, 6, 7, 8};
constexpr int kUnfilteredLevel = 5;

// The filter position of a tree level; -1 for level 5, which no combo box filters.
int FilterPositionOf(int level)
{
    for (int i = 0; i < kFilterCount; ++i)
        if (kFilterLevel[i] == level)
            return i;
    return -1;
}

void AddOnce(std::vector<std::wstring>& list, const std::wstring& title)
{
    if (std::find(list.begin(), list.end(), title) == list.end())
        list.push_back(title);
}

struct TitleWalk {
    int changedLevel = 0;  // 0: none, every level is collected
    const FilterTexts* selections = nullptr;
    const std::wstring* allText = nullptr;
    std::array<std::vector<std::wstring>, kFilterCount> titles;

    bool Collects(int level) const { return level > changedLevel && level != kUnfilteredLevel; }

    void Walk(const TakeOffGroup* first, int level)
    {
        const int position = FilterPositionOf(level);
        for (const TakeOffGroup* node = first; node != nullptr; node = node->next) {
            if (level == changedLevel && position >= 0) {
                const std::wstring& chosen = (*selections)[static_cast<std::size_t>(position)];
                if (chosen != *allText && node->title != chosen)
                    continue;
            }
            if (Collects(level) && position >= 0)
                AddOnce(titles[static_cast<std::size_t>(position)], node->title);
            if (level < kTakeOffLevels) {
                Walk(node->firstChild, level + 1);
                continue;
            }
            for (const TakeOffItem* item = node->firstItem; item != nullptr; item = item->next)
                AddOnce(titles[kFilterCount - 1], item->name);
        }
    }
};

bool Passes(const std::wstring& title, const std::wstring& filter, const std::wstring& allText)
{
    return filter.empty() || filter == allText || title == filter;
}

std::wstring CountText(int count)
{
    return host::Format(L"%d", count);
}

double FloorToHundredths(double value)
{
    return std::floor((value + 0.0099) * 100) / 100;
}

std::wstring MarkText(TakeOffMark mark)
{
    switch (mark) {
        case TakeOffMark::VerticalRoute: return LoadText(res::kMarkVerticalRoute);
        case TakeOffMark::ProtectiveConduit: return LoadText(res::kMarkProtectiveConduit);
        case TakeOffMark::PartAddition: return LoadText(res::kMarkPartAddition);
        case TakeOffMark::ExtraLength: return LoadText(res::kMarkExtraLength);
        default: return {};
    }
}

struct RowBuilder {
    const FilterTexts* filters = nullptr;
    const std::wstring* allText = nullptr;
    const KeptNumber* keptNumber = nullptr;
    std::vector<TakeOffListRow> rows;
    int running = 1;
    double lengthSum = 0;
    int countSum = 0;

    void Walk(const TakeOffGroup* first, int level)
    {
        const int position = FilterPositionOf(level);
        for (const TakeOffGroup* node = first; node != nullptr; node = node->next) {
            if (position >= 0 &&
                !Passes(node->title, (*filters)[static_cast<std::size_t>(position)], *allText))
                continue;
            if (level < kTakeOffLevels)
                Walk(node->firstChild, level + 1);
            else
                AddItems(node->firstItem);
        }
    }

    void AddItems(const TakeOffItem* first)
    {
        for (const TakeOffItem* item = first; item != nullptr; item = item->next) {
            if (!Passes(item->name, (*filters)[kFilterCount - 1], *allText))
                continue;
            AddItem(*item);
            if (item->next == nullptr || ItemsDiffer(*item, *item->next) != 0)
                AddSubtotal(*item);
        }
    }

    void AddItem(const TakeOffItem& item)
    {
        TakeOffListRow row;
        int number = *keptNumber ? (*keptNumber)(item, rows) : 0;
        if (number == 0)
            number = running++;
        row.number = host::Format(L"%d", number);
        row.handle = ItemHandleText(item);
        row.cells[0] = row.number;
        row.cells[1] = item.name;
        for (std::size_t i = 0; i < 5; ++i)
            row.cells[2 + i] = item.attributeTexts[i] + item.attributeSuffixes[i];
        row.cells[7] = host::Format(L"%.0lf", item.installationHeight);
        if (item.lengthFlag != 0) {
            row.cells[8] = MetresText(item.length);
            row.cells[9] = L"m";
            lengthSum += host::WtoF(row.cells[8]);
        } else {
            row.cells[8] = CountText(std::abs(item.count));
            row.cells[9] = item.unit;
            countSum += std::abs(item.count);
        }
        row.cells[10] = MarkText(item.mark);
        rows.push_back(std::move(row));
    }

    void AddSubtotal(const TakeOffItem& last)
    {
        TakeOffListRow row;
        row.cells[1] = LoadText(res::kSubtotal);
        if (last.lengthFlag != 0) {
            row.cells[8] = host::Format(L"%.2lf", FloorToHundredths(lengthSum));
            row.cells[9] = L"m";
        } else {
            row.cells[8] = CountText(countSum);
            row.cells[9] = last.unit;
        }
        lengthSum = 0;
        countSum = 0;
        rows.push_back(std::move(row));
    }
};

}  // namespace takeoff_list_local

std::wstring ItemHandleText(const TakeOffItem& item)
{
    const std::uint64_t handle =
        (static_cast<std::uint64_t>(item.handleHigh) << 32) | item.handleLow;
    return std::to_wstring(handle);
}

std::wstring MetresText(double millimetres)
{
    return host::Format(L"%.2lf",
                        takeoff_list_local::FloorToHundredths(std::fabs(millimetres) / 1000));
}

std::array<std::vector<std::wstring>, kFilterCount> CollectFilterTitles(
    const TakeOffGroup* root, int callLevel, const FilterTexts& selections,
    const std::wstring& allText)
{
    using namespace takeoff_list_local;
    if (callLevel < 0 || callLevel > 6)
        return {};
    TitleWalk walk;
    walk.changedLevel = callLevel == 0 ? 0 : kFilterLevel[callLevel - 1];
    walk.selections = &selections;
    walk.allText = &allText;
    walk.Walk(root, 1);
    return walk.titles;
}

std::vector<TakeOffListRow> BuildTakeOffRows(const TakeOffGroup* root, const FilterTexts& filters,
                                             const std::wstring& allText,
                                             const KeptNumber& keptNumber)
{
    takeoff_list_local::RowBuilder builder;
    builder.filters = &filters;
    builder.allText = &allText;
    builder.keptNumber = &keptNumber;
    builder.Walk(root, 1);
    return std::move(builder.rows);
}

void SortTakeOffRows(std::vector<TakeOffListRow>& rows, int column, int direction)
{
    if (column < 0 || column >= kListColumns)
        return;
    const auto at = static_cast<std::size_t>(column);
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const TakeOffListRow& a, const TakeOffListRow& b) {
                         const int order = a.cells[at].compare(b.cells[at]);
                         return (order < 0 ? -1 : order > 0 ? 1 : 0) * direction < 0;
                     });
}

}  // namespace kxreport
