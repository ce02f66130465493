// An index of a take-off list's lines by what decides whether a part is alike to a line's first
// part, so that a part finds its line without being compared with every line before it (a plan
// of a real project has thousands of lines in a group). Kept only while a run keeps its part
// reads, when the drawing does not change. Main thread only.
#pragma once

#include "tarvo/ui/takeoff/quantity_item.h"
#include "tarvo/ui/takeoff/takeoff_tables.h"

#include <vector>

namespace tarvo {

using TakeOffEntries = std::vector<TakeOffAttrEntry>;

// How lines and parts are compared: a line's first part's parsed entries (null when they cannot
// be read; the pointer stays valid while the run keeps its reads) and the alike rule.
struct TakeOffAlikeRule {
    const TakeOffEntries* (*ownerEntries)(host::ObjectId owner);
    bool (*alike)(const TakeOffEntries& owner, const TakeOffEntries& part);
};

// The first line of items, in list order, whose first part the part's entries are alike to by
// the rule: the line a scan of the whole list finds; null when there is none. Lines are only
// added to a list between calls (at its end, or without a first part anywhere); a list freed or
// reordered is forgotten first (TakeOffForgetAlikeIndex).
StQuantityItem* TakeOffFirstAlikeLine(QuantityItems& items, const TakeOffEntries& part,
                                      const TakeOffAlikeRule& rule);
// Forgets the index of one list, or of every list.
void TakeOffForgetAlikeIndex(const QuantityItems& items);
void TakeOffForgetAlikeIndexes();

}  // namespace tarvo
