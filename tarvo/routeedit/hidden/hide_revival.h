// Taking hidden lines back: deleting the marks inside route blocks (layer "_KX_HIDEMARK") and
// restoring parts, or the whole drawing, to their state before hidden-line processing.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Erases every entity of the reference's block on "_KX_HIDEMARK" and marks the reference
// modified. The number erased; -1 when the reference or its block cannot be opened.
int EraseRouteHideMarks(host::ObjectId reference);

// The selection test of the deletion of picked marks: 0 for an entity on "_KX_HIDEMARK" (any
// case), -1 for any other.
int IsOnHideMarkLayer(host::ObjectId entity, const host::Point3d& point, void* data);

// Erases the picked mark entities of the holder's block and the arcs on "_KX_HIDEMARK" of that
// block sharing a start or end point (within 0.01 in x and y) with an erased arc: the other half
// of a mark. The number erased; -1 when the holder is no block reference or cannot be opened.
int ErasePickedHideMarks(host::ObjectId holder, const host::ObjectIdList& picked);

// KX_DEL_BREAKMARK: with [ｵﾌﾟｼｮﾝ] HIDE_STAMP beginning "ON" the user picks marks inside route
// blocks; otherwise every mark of the picked route pieces is deleted.
void DeleteBreakMarksCommand();

// KX_HIDE_REVIVAL: with revivalScope 1 the user selects parts (repeating); with nothing selected,
// or revivalScope 0, the whole drawing after "図面全体で宜しいですか". Each block reference loses its
// marks and has its hidden-line breaks undone, all in one undo step.
void ReviveHiddenLines();
