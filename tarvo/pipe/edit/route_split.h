// Splitting a route piece at a part placed on it: the split every edit of the pipe edit engine
// makes when a new fitting, reducer or riser stands on a piece, keeping the height reference of a
// top- or bottom-referenced piece and, in a linked section drawing, its plane records. Main
// thread only.
#pragma once

#include "host/db/ids.h"

class CPipeRoot;

// The piece rebuilt round the part lying on it (the route rules' replacement with the pipe piece
// rebuild); newIds, when given, gets the pieces that replace it. In a height change (mode 0) a
// piece referenced by its top or bottom is split as a centre piece and the new pieces take its
// $TCB back; in a linked section drawing the new pieces take their S401 from their first length
// point and the piece's KX_PLANE and KX_PORIGIN. split keeps the piece on both sides of a part
// at its free end; skipAttachCheck rebuilds a piece the part is already attached to. The
// replacement's result: 0 rebuilt, negative when nothing was made.
int PipeComn_ReplaceRouteAtPart(host::ObjectId piece, host::ObjectId part,
                                host::ObjectIdList* newIds, int mode, bool split,
                                bool skipAttachCheck);

namespace tarvo::pipe {

// The route piece split at the part; the first new piece takes the piece's place in whichever of
// the two lists holds it (first tried first) and the others are appended there; every new piece
// is queued for the 3D view as added. 0; -1 when the piece cannot be opened for write, is no
// route piece or the split makes nothing.
int SplitPieceAtPart(const CPipeRoot& root, host::ObjectId piece, host::ObjectId part,
                     host::ObjectIdList* listA, host::ObjectIdList* listB);

}  // namespace tarvo::pipe
