// The main and sub direction vectors a CEQ entry gives each part: a fixed case analysis over its
// route kind, classification codes, SBNM, placement number and angle (straight ducts: their
// vertical mark, arm angle or end points).
#pragma once

#include <string>

namespace kxceq {

struct ExchangeState;
struct ExportElementRecord;

// "cos,sin,0.0" of the angle in degrees, both in the coordinate form: 30 gives "0.866025,0.5,0.0".
std::wstring DirectionText(double degrees);

// Sets both direction texts of the record, or leaves both as they are (a pipe no rule names, a
// record of another kind).
void SetPartDirections(ExportElementRecord& record);

// The same on the export list's cursor.
void CeqExport_SetPartDirections(ExchangeState& state);

}  // namespace kxceq
