/*
 * Collects the distinct cable ends for the mark dialog, comparing mark, sub-number and name
 * together.
 */
#include "AddIn/KXSetCableInfo/marks/mark_lists.h"

#include <algorithm>

namespace cableinfo {

namespace {

void AddOnce(std::vector<MarkItem>& list, MarkItem item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(std::move(item));
}

}  // namespace

MarkLists BuildMarkLists(const std::vector<CableRow>& rows, bool combined)
{
    MarkLists lists;
    for (const CableRow& row : rows)
        AddOnce(lists.from, {row.fromMark, row.fromSubNo, row.fromName});
    // A separate second pass keeps To items behind the From items; when combined, an end already
    // listed is skipped.
    for (const CableRow& row : rows)
        AddOnce(combined ? lists.from : lists.to, {row.toMark, row.toSubNo, row.toName});
    return lists;
}

}  // namespace cableinfo
