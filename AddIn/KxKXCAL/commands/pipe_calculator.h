// KX_CAL_CADHAIKANCAL, the pipe calculator: its dialog comes back after every applied size until
// the user cancels it, all inside one undo group, so one UNDO takes back the whole run. An applied
// size goes onto the run of pipe pieces from a start piece towards both of its ends.
#pragma once

#include "host/db/ids.h"

#include <string>

class cKXCAL_ComFunc;

namespace kxcal {

// KX_CAL_CADHAIKANCAL.
void RunPipeCalculator();

// The size [mm] onto the runs from the start piece (the pre-picked one under the direct-run
// switch, which is then cleared, else picked) towards its start and end points. False when the
// pick is cancelled, the piece refused or its ends cannot be read.
bool ApplyPipeSize(cKXCAL_ComFunc& calc, double size);

// The size onto the pieces of one run: S120 (with its check text) on pieces with a pipe kind,
// SSP1 on fittings. Pieces of route kind 0 are left alone.
void WritePipeSizeToRun(cKXCAL_ComFunc& calc, const host::ObjectIdList& run, double size);

// The new SSP1 of a tee-like fitting (its block name begins with RBT, RBSTU or RBSTD) from its
// value ("50x40x50"): passed straight through, the size at both ends and the middle kept; else
// part 1, the size, part 1 for three parts or more, and size x size for fewer. Empty for an
// empty value (the fitting is left alone).
std::wstring TeeSizeText(const std::wstring& value, const std::wstring& size, bool straight);

// Whether the run passes straight through the fitting: two of its pieces are linked to it, or
// its one linked piece lies parallel to another route piece linked to the fitting.
bool RunPassesStraightThrough(host::ObjectId fitting, const host::ObjectIdList& run);

}  // namespace kxcal
