// The sideways shift of the segment preview in a linked section drawing: the drawn line stands
// for the pipe's top, centre or bottom as the section's height reference says, so the rubber band
// and the fitting symbols move by half the pipe across it. Main thread only.
#pragma once

#include "host/db/ids.h"

struct dragdata;
class CPipeView;
namespace host {
class Line;
}

// The shift, when the palette keeps a section height mode, no join part is given, the preview
// holds at least two entities and the route ends at a straight piece; otherwise nothing moves.
// The palette's section mode and section offset are set. True when it ran.
bool PipeComn_ShiftForSectionReference(dragdata* drag, CPipeView* palette, host::Line* rubberBand,
                                       host::ObjectIdList* routeParts,
                                       const host::ObjectId* joinPart);
