// The drawing of a riser note from the placement state: the preview inside the note preview
// block, the final note in model space with its route pieces, and the links of its arrows.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class BlockReference;
}

// The side from the leader, then the layout: preview (final false) into noteReference's block,
// the final note into model space. point is not used. 0.
int RiserNote_BuildNote(host::BlockReference* noteReference, const host::Point3d& point,
                        bool final);
// up: the leader goes up. 0, or -1 when the preview block cannot be opened.
int RiserNote_LayoutLeft(host::BlockReference* noteReference, bool up, bool final);
int RiserNote_LayoutRight(host::BlockReference* noteReference, bool up, bool final);

// KX_ARROWLINK "0,<target handle>" on the arrow and "1,<arrow handle>" on the target, and the
// arrow's line weight from [ｵﾌﾟｼｮﾝ] ANNOTATION_ARROW_WEIGHT; nothing for a null target.
void WriteArrowLink(host::ObjectId arrow, host::ObjectId target);

// The route piece of risers[index] from start to end (createdIds gets it; in style 2 also the
// arrow link targets). 0, or -1 (no block table, no free "RT" name, reference not made, or the
// riser has no KX_ATTR record).
int RiserNote_CreateRoutePiece(const host::Point3d& start, const host::Point3d& end, int index);
// Writes the edited size into risers[index]'s KX_ATTR. 0, or -1 without a KX_ATTR record.
int RiserNote_WriteRiserSize(int index);
// The piece's route sign (field 4 of its KX_LINK) drawn into its block, its line cut around it.
void RiserNote_DrawRouteSign(host::ObjectId piece, const host::Point3d& start,
                             const host::Point3d& end);
