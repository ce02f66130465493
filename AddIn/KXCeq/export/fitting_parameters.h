// The export's per-record parameters of CEQ fittings (damper kinds, chamber sizes), the base
// point of every part and the heights of elbow ends once the ends are linked.
#pragma once

namespace kxceq {

struct ExchangeState;
struct ExportElementRecord;

// Appends the fitting lines its codes call for (dampers FG/FGH, chambers WA..BOZ in place of
// what was there, ...); other records are left alone.
void SetFittingParameters(ExportElementRecord& record);
// The base height and the base point text "x,y,z" in the coordinate form.
void SetBasePointText(ExportElementRecord& record);
// For every duct elbow (code 1 "1" or "11"): the height of each linked end by its placement.
void CeqExport_AdjustEndHeights(ExchangeState& state);

// The same two steps on the export list's cursor.
void CeqExport_SetFittingParameters(ExchangeState& state);
void CeqExport_SetBasePointText(ExchangeState& state);

}  // namespace kxceq
