// The legend check over a drawing group: every target drawing surveyed, the legend line length
// worked out, the current drawing's legends coloured by their state, the wiring kinds without
// a legend listed, the user told, and their legend rows prepared for the legend placement.
#pragma once

#include "host/base/text.h"

#include <string_view>

namespace kxplot {

// What the check found: legends with no wiring, duplicated legends, kinds without a legend.
struct LegendCheckOutcome {
    bool legendWithoutWiring = false;
    bool duplicateLegend = false;
    std::size_t kindsWithoutLegend = 0;
};

// Runs the check over the targets of the folder (the first is the current drawing). Sends
// "KX_DRAWHANREI" when kinds without a legend remain.
LegendCheckOutcome RunLegendCheck(std::wstring_view folder, const host::StringList& targets);

// The legend line length: the largest x extent of the legends found; without one (or below
// 0.5) the drawing scale times the legend wiring length, the scale times 20, or 2000.
double ComputeLegendLineLength();

// A new legend layout table, one row per element of the legend element list; it grows with
// the list.
void BuildLegendLayoutTable();

}  // namespace kxplot
