// The refrigerant pipe list ("冷媒管リスト") of a sized building-multi route as one anonymous
// block: a title, a header row and a row per pipe list entry with its symbol figure and its pipe
// sizes, in three columns, or four when any entry is of a three-pipe system.
#pragma once

#include "AddIn/KxKXCAL/calc/refrigerant_records.h"

#include "host/db/ids.h"

#include <vector>

class cKXCAL_ComFunc;

namespace kxcal {

// The grid's heights for n rows at scale s: top (6n + 12)s, header row 6s below it, bottom
// 6s(n + 1) below the top.
struct PipeListGrid {
    double top = 0.0, headerBottom = 0.0, bottom = 0.0;
};
PipeListGrid PipeListGridFor(int rows, double scale);

// The table block of the calculation object's pipe list, labelled from settings.startSymbol on;
// false, block null, when the list is empty (string 108 printed), a layer cannot be had or the
// block not added.
bool BuildRefrigerantListTable(cKXCAL_ComFunc& calc, const CalRefrigerantSettings& settings,
                               host::ObjectId& block);

}  // namespace kxcal
