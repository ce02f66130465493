// The preview set of the pipe drag: the start set of a new segment (its route-mark block and
// rubber band), the fitting-candidate step with the line kind of the route continued, the
// single- or double-line form of the segment, the section height lock and the 3D queue outside
// linked section drawings. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

struct dragdata;
class CPipeView;
namespace host {
class Line;
}

// Whether the current document is a linked section drawing (document role 2).
bool PipeComn_InLinkedSection();

// Appends the segment's route-mark block (hidden) and its line from first to second to the
// preview set, both with the text "RT <route table>"; the line (owned by the preview set), or null
// without a drag. levelMark 1 or 2 takes the "UP" or "DN" drawing of the mark when there is one.
host::Line* PipeComn_DragStartSet(const host::Point3d& first, const host::Point3d& second,
                                  dragdata* drag, CPipeView* palette, int levelMark);

// The fitting-candidate step at point for the route part (the alternative one when given), with
// the part's line kind; every preview text then ends in " |<line kind>". 0.
int PipeComn_DragFittings(int shapeIndex, int mode, int flag, dragdata* drag,
                          const host::Point3d& point, CPipeView* palette, host::ObjectId routePart,
                          int continueFlag, const host::ObjectId* alternative);

// The last preview entity (the line) shown and the one before (the route-mark block) hidden when
// the segment is drawn single-line; the reverse for double-line.
void PipeComn_ToggleLastPair(dragdata* drag, CPipeView* palette);

// The drag's height fixed at the height rounded to a whole number, the palette's height text
// following it, and the height controls disabled.
void PipeComn_LockSectionHeight(double height, CPipeView* palette);

// Queue the 3D updates of the ids (the list is emptied in every case) or of one id, outside
// linked section drawings.
void PipeComn_Draw3DIds(host::ObjectIdList& ids, int kind, int refresh);
void PipeComn_Draw3DOne(host::ObjectId id, int kind, int refresh);
inline void PipeComn_Draw3DListOutsideSections(host::ObjectIdList& ids, int kind, int refresh)
{
    PipeComn_Draw3DIds(ids, kind, refresh);
}

// Whether the palette draws the current size double-line: the double-line switch, unless the
// small-size rule draws sizes up to its limit single-line.
bool PipeComn_EffectiveDoubleLine(CPipeView* palette);
