// The look-ups of the legend tables: the route layer of a wiring kind, the wire kind of a line
// type, the wire spec of a wire-count text and line type, and the construction
// category of a line type. They read the legend state (legend_state.h).
#pragma once

#include "AddIn/KXPlotImage/legend/legend_state.h"

#include <string>

namespace kxplot {

// Kind 0 wiring, 1 raceway, 2 floor duct. The first data line of the "|" separated route-layer
// file with at least 7 fields whose field 6 holds the kind's folder key after its first
// character gives the layer (field 0) and the colour (field 1). 0 found; 1 not found (layer and
// colour empty); -1 when the file cannot be read or the kind is unknown.
int FindRouteLayer(int kind, const std::wstring& file, std::wstring& layer, int& colour);

// Field 0 of the first row of the wiring linetype table with a field equal to the name
// (ignoring case): 0. Otherwise 1 and the name itself.
int MapLinetypeToWireKind(const std::wstring& name, std::wstring& wireKind);

// The wire spec of the first legend information entry whose field 7 equals the wire text
// and field 10 the mapped line type (both ignoring case): field 12 and each non-empty field of
// 14 to 16 after one blank. 0 found; -1 with the wire spec empty.
int FindLegendSpecification(const std::wstring& wireText, const std::wstring& linetype,
                            std::wstring& wireSpec);

// Refills the legend information table from the legend element list, one entry per element
// (at most 1000): field 7 its kind text, 10 its line-type wire name, 12 its legend name.
void FillLegendInfoFromElements();

// The category of the first construction-category pair whose line type equals the given one
// (ignoring case). 0 when it is not empty; -1 otherwise (also for an empty table).
int FindConstructionCategory(const std::wstring& linetype, std::wstring& category);

}  // namespace kxplot
