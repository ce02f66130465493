// The order of a finished take-off tree: levels 1-4 by title, 5-7 by key, and the items of each
// common item by their index, then by their name and attribute texts.
#pragma once

#include "AddIn/KxAinReport/takeoff/takeoff_records.h"

namespace kxreport {

// Orders the tree whose level-1 list is root (texts in code-unit order).
void SortItemTree(TakeOffGroup*& root);

}  // namespace kxreport
