// The library's dispatch by part code: one table of codes, each with its drawing routine. A code
// matches only by exact, case-sensitive equality of the whole string.
#pragma once

#include "host/db/ids.h"

#include <span>
#include <string_view>

namespace partgeom::kit {
class Sketch;
}

// A drawing routine: the view of its part drawn from the parameters into the sketch, 0 drawn or
// -1 refused (what it drew before a refusal stays in the sketch).
using ParaDrawRoutine = int (*)(partgeom::kit::Sketch& drawing, const double* params, int view);

namespace partgeom {

struct CodeRow {
    const wchar_t* code;
    ParaDrawRoutine routine;
};

// Every row of the table, in its order.
std::span<const CodeRow> CodeRows();
// The row of the code; null for a code that is not in the table (null code included).
const CodeRow* FindCodeRow(const wchar_t* partCode);

// The routine's result for the view of the code, its elements added to the sketch; -1 with
// nothing added for a code that is not in the table or not drawn yet.
int DrawCodeView(const wchar_t* partCode, kit::Sketch& drawing, const double* params, int view);

}  // namespace partgeom

// Draws the view of the code into the block record (open for write by nobody else): the
// routine's result; whatever the routine drew before a refusal is appended too, as the caller
// may want to see it. -1 with nothing appended for a code outside the table. params must hold
// every value the code's routine reads (20 values hold those of every code).
int ParaDraw_Dispatch(const wchar_t* partCode, host::ObjectId block, const double* params,
                      int view);
