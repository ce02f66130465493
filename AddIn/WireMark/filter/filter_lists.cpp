/*
 * Splits work items into target and non-target vectors and moves entries between them, without
 * touching the dialog. An entry is identified by its code when the lists are built and by its
 * position when selected ones are moved.
 */
#include "AddIn/WireMark/filter/filter_lists.h"

#include <algorithm>

namespace wiremark {

FilterLists MakeFilterLists(const std::vector<WorkItem>& items, const host::StringList& codes)
{
    FilterLists lists;
    for (const std::wstring& code : codes) {
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const WorkItem& item) { return item.code == code; });
        lists.target.push_back({code, found != items.end() ? found->name : std::wstring()});
    }
    for (const WorkItem& item : items)
        if (std::find(codes.begin(), codes.end(), item.code) == codes.end())
            lists.other.push_back(item);
    return lists;
}

void MoveSelected(std::vector<WorkItem>& from, std::vector<WorkItem>& to,
                  const std::vector<int>& selected)
{
    std::vector<int> positions = selected;
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // Taken from the last to the first, each inserted where to ended before the move.
    const auto end = static_cast<std::ptrdiff_t>(to.size());
    // Going backwards keeps the smaller positions valid after each erase, and inserting at the
    // fixed index end restores the order: positions 1 and 3 of a, b, c, d put d first, then b
    // before it, giving b, d.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
        // A position outside from is skipped.
        if (*it < 0 || *it >= static_cast<int>(from.size()))
            continue;
        to.insert(to.begin() + end, from[*it]);
        from.erase(from.begin() + *it);
    }
}

void MoveAll(const std::vector<WorkItem>& items, std::vector<WorkItem>& from,
             std::vector<WorkItem>& to)
{
    from.clear();
    to = items;
}

}  // namespace wiremark
