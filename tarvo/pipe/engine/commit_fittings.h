// The fitting step of the commit: a fitting shown in the preview set becomes a fitting in the
// drawing, joined to the part drawn before it (an elbow or tee there is replaced by it, a straight
// piece cut back to it or split round it, a short piece between two fittings kept at the nipple
// length or given up), then recorded. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CPipeView;
struct CommittedPart;
namespace host {
class BlockReference;
}

// Commits the preview fitting with the records of part (its id is the new fitting's). The new
// fitting's id; null when it could not be added.
host::ObjectId PipeComn_CommitPreviewFitting(const host::BlockReference& preview,
                                             CommittedPart part, host::ObjectIdList& placed,
                                             CPipeView* palette);
// The start of a straight piece drawn from start to end after the placed list's last part: the
// connection point of that fitting in the line's direction; start itself after another part.
host::Point3d PipeComn_PieceStartAfterFitting(const host::ObjectIdList& placed,
                                              const host::Point3d& start, const host::Point3d& end);
// Where the length of that piece is measured from: the fitting's centre when the piece starts at
// a fitting's port, as a piece between two fittings measures from centre to centre; start itself
// after another part.
host::Point3d PipeComn_PieceLengthStartAfterFitting(const host::ObjectIdList& placed,
                                                    const host::Point3d& start);

// The first connection point of the new fitting that is not outside the older one. 0 found; 1
// every point outside; -1 no points.
int PipeComn_FindFreeConnectPoint(host::ObjectId newFitting, host::ObjectId olderFitting,
                                  host::Point3d& out);
// Puts a committed part on the drawing's current layer, the route's layer that the palette made
// current when the route's use was chosen. False when the part or the layer cannot be opened.
bool PipeComn_PutOnRouteLayer(host::ObjectId part);
// Moves a block reference by the vector. 0; -1 when it is none or cannot be opened.
int PipeComn_MoveBlockReference(host::ObjectId id, const host::Vector3d& by);
// The part's connection point nearest point that has no route part joined at it (the first,
// number 1, when every one is taken). False only when the points cannot be read.
bool PipeComn_NearestFreeConnectPoint(host::ObjectId part, const host::Point3d& point,
                                      host::Point3d& out, int* number);
