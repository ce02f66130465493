// The section pieces of straight duct pieces and risers: a piece along or across the view
// becomes a duct band at its height, one running into the view the duct engine's cut symbol, a
// riser a vertical band between its bottom and top. Main thread only.
#pragma once

#include "tarvo/routeedit/section/duct_fitting_section.h"

#include "host/db/ids.h"

namespace tarvo::section::duct {

// True with the new piece; false, with nothing left behind, when the piece gets none.
bool DrawDuctPieceSection(host::ObjectId part, const SectionFrame& frame, host::ObjectId& piece);
bool DrawRiserSection(host::ObjectId riser, const SectionFrame& frame, host::ObjectId& piece);

}  // namespace tarvo::section::duct
