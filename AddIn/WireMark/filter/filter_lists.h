// The two lists of the automatic-writing filter dialog, target (対象) and non-target (非対象),
// each of work items shown by name and carrying their codes.
#pragma once

#include "AddIn/WireMark/filter/work_items.h"

#include <vector>

namespace wiremark {

struct FilterLists {
    std::vector<WorkItem> target;
    std::vector<WorkItem> other;
};

// The stored codes become the target list, each named after the first work item with that code
// (empty when none has it any more); every other work item goes to the non-target list in table
// order.
FilterLists MakeFilterLists(const std::vector<WorkItem>& items, const host::StringList& codes);

// The selected items of from (positions in any order) move to the end of to, in the order they
// had in from.
void MoveSelected(std::vector<WorkItem>& from, std::vector<WorkItem>& to,
                  const std::vector<int>& selected);
// Both lists emptied, to filled with every work item in table order.
void MoveAll(const std::vector<WorkItem>& items, std::vector<WorkItem>& from,
             std::vector<WorkItem>& to);

}  // namespace wiremark
