// Recalculation of a worksheet's formulas after values were written into it, so that a read
// shows what the workbook then shows: every formula cell gets the value its formula gives now
// (its formula is kept). Formulas are evaluated by libixion, one model per call.
#pragma once

namespace sheetlink::book {

class Worksheet;

// Recalculates every formula of the sheet. A formula the evaluator cannot read keeps its cached
// value; false when none could be calculated although the sheet has formulas.
bool RecalculateSheet(Worksheet& sheet);

}  // namespace sheetlink::book
