// The fitting placements of the segment preview: each chooses among the fitting candidates of the
// preview set the one that fits the joint at the route end (elbow, tee, cross, slope pieces),
// turns and mirrors it to the new segment, adds the reducer where the sizes differ and shows
// exactly the chosen candidates. Angles are radians unless named in degrees. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

struct dragdata;
class CDrag;
class CPipeView;
namespace host {
class BlockReference;
class Entity;
class Line;
}  // namespace host

// The preview entities placed for one joint, in order.
using PlacedPreview = std::vector<host::Entity*>;

// Bends of a route piece and level-change symbols. 0.
int PipeComn_DragPlaceElbow(dragdata* drag, CPipeView* palette, host::Line* segment,
                            host::ObjectId routePiece);
int PipeComn_DragPlaceRiseElbow(dragdata* drag, CPipeView* palette, host::Line* segment,
                                host::ObjectId routePart);
// The plain joint of tag and the entity after it turned by angle1 and angle2 about their own
// positions and appended to placed; nothing without the tag. 0.
int PipeComn_DragTurnPlainJoint(dragdata* drag, double angle1, double angle2,
                                PlacedPreview& placed, const wchar_t* tag);
// Mirrors a symbol about the line through its position at the angle its family is drawn at
// ("RBT9" 90, "RBL9" 225, "RBL4" 247.5, "RBC" 90 degrees); other names are left alone.
void PipeComn_MirrorSymbolBlock(host::BlockReference& symbol);

// Branches from a route piece, crosses at a tee and tees in place of an elbow. 0.
int PipeComn_DragPlaceTee(dragdata* drag, CPipeView* palette, host::Line* segment,
                          host::ObjectId routePiece);
int PipeComn_DragPlaceCross(dragdata* drag, CPipeView* palette, host::Line* segment,
                            host::ObjectId tee);
int PipeComn_DragPlaceBranchTee(dragdata* drag, CPipeView* palette, host::Line* segment,
                                host::ObjectId elbow);

// Level changes at a slope class end, at equipment or a slope symbol, and by the palette's
// slope choice. 0.
int PipeComn_DragPlaceSlope(dragdata* drag, CPipeView* palette, host::Line* segment,
                            host::ObjectId startPart);
int PipeComn_DragPlaceSlopeSection(dragdata* drag, CPipeView* palette, host::Line* segment,
                                   host::ObjectId startPart);
int PipeComn_DragPlaceSlopeByChoice(dragdata* drag, CPipeView* palette, host::Line* segment,
                                    host::ObjectId startPart, int turnFlag);

// The common last step: the reducer where the start part's size differs from the palette's,
// appended to placed with its tags. The caller shows visibleTags.
void PipeComn_DragFinishFitting(dragdata* drag, CPipeView* palette, host::Line* segment,
                                host::ObjectId startPart, PlacedPreview& placed,
                                host::StringList& visibleTags);
// The connection point of the part that lies in the segment's direction from its position (the
// only one when it has one, else the first).
host::Point3d PipeComn_PickDirectionalConnectPoint(const host::BlockReference& part,
                                                   const host::Point3d& segmentStart,
                                                   const host::Point3d& segmentEnd);
// The points on layer of the reference's block, relative to the block's origin (z 0); with
// flatOnly only those at 0 or 180 whole degrees from it. 0; -1 when there is none.
int PipeComn_GetBlockLayerPoints(const host::BlockReference& reference,
                                 std::vector<host::Point3d>& points, const wchar_t* layer,
                                 bool flatOnly);

namespace tarvo::pipe {

// The finishing step, then the visible tags shown.
void FinishAndShow(dragdata* drag, CPipeView* palette, host::Line* segment, host::ObjectId part,
                   PlacedPreview& placed, host::StringList& visibleTags);

}  // namespace tarvo::pipe
