// What the export dialog tells the user after a run: the message of each result code of
// NfExport_Run (by category for the missing-number code -8) and which codes highlight their
// entities.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxrvmnf {

// The message of the code; duplicatedLine fills the message of -6. A code without a message of
// its own (also -8 for equipment) gets the general failure message 108.
std::wstring ResultMessage(int code, int category, int duplicatedLine);
// Whether the code's problem entities are highlighted: -6 and -8 to -13.
bool HighlightsProblems(int code);
// Whether the code refuses the export over elements it had to leave out for what their
// attributes lack or hold: -8 to -13. A script stops at such a run.
bool LeavesElementsOut(int code);
// Whether the code refuses the export over elements of the drawing: those above, and -6, a line
// number two lines carry, which writes no file. A script stops at such a run.
bool RefusesOverElements(int code);
// The message of the code, and for a code that refuses the export over elements the line naming
// them: "対象の要素: 2 個（2E8 RBL-15、4FB RBL-34）".
std::wstring ResultMessageNaming(int code, int category, int duplicatedLine,
                                 const host::ObjectIdList& leftOut);

}  // namespace kxrvmnf
