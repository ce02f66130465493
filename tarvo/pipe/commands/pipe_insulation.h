// KX_MAKE_INSULATION and KX_DEL_INSULATION: the palette's insulation thickness written into the
// double-line pieces of a picked pipe run, each with an insulation block laid over it in its
// route group; and the insulation blocks of a picked run erased. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// The pick filter of a pipe run: 0 for a route piece of a pipe route, -1 otherwise.
int IsPipeRoutePiece(host::ObjectId part);

// One piece (Enter after it) or the run between two picked pieces; false when cancelled.
bool PipeComn_SelectPipeRun(host::ObjectIdList& ids);

// The piece's S475 set to the thickness (the entry "S475|<t>|2|1|18|1|1|" added when missing).
void PipeComn_SetInsulationThickness(host::ObjectId part, double thickness);

// The piece's KX_LINK record with "01" as its sixth field, for its insulation block.
std::wstring PipeComn_InsulationLinkRecord(host::ObjectId piece);

// KX_MAKE_INSULATION. Nothing changes in a section drawing, without the pipe palette, or when
// the insulation table "<route-part index>\INSULATION\H.csv" is missing or its first record
// names no drawing stem (SDNM).
void PipeView_MakeInsulation();
// KX_DEL_INSULATION.
void PipeView_DeleteInsulation();
