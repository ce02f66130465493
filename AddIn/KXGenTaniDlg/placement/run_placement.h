// Placing the parts of unit-rate rows into a section: counts, the grid over the section, the
// first part of each row built from its drawing and the others copied from it, and the records
// the section and the parts keep.
#pragma once

#include "host/db/ids.h"

#include <array>
#include <string>
#include <vector>

namespace gentani {

// Columns 0 to 6 of a row of the room table: 3 the $P10 value, 4 the unit rate, 5 the S501
// value, 6 the part file relative to the standard-parts folder (without ".csv").
using UnitRateRow = std::array<std::wstring, 7>;

struct PlacementRequest {
    std::vector<UnitRateRow> rows;  // the rows of the chosen room use
    int selectedRow = -1;           // -1: every row; else that row only
    std::wstring selectedRate;      // the rate of the selected row as edited in the bar
    std::wstring viewSuffix;        // "-NN" of the preview's view, or empty
    std::wstring linetype;          // the linetype the parts take; empty keeps theirs
};

// The index of the first row whose part file is the table path (its extension cut off), compared
// without case against standard-parts folder + column 6; -1 when none.
int FindUnitRateRow(const std::vector<UnitRateRow>& rows, const std::wstring& partTablePath);
// Places the parts into the section and appends their handles to its KX_GENTANI_KIKI (dropping
// handles of parts that are gone). The ids placed, in order; none when the section cannot be
// read, has no outline or the total count is 0.
host::ObjectIdList RunPlacement(host::ObjectId section, const PlacementRequest& request);

}  // namespace gentani
