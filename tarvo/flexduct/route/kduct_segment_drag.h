// The segment drag of the flexible-duct route (KDuctCore_RouteSegmentCallback): the choices it
// makes from plain values - the fitting preview at the route's last part, the snap step on a
// located piece, the crossing angles that snap, the refusals of a section drawing and the
// level-change length - and the steps its files share. Main thread only.
#pragma once

#include "tarvo/flexduct/flex_drag_forms.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CDrag;
class CKDuctView;
struct dragdata;
namespace host {
class Line;
}

// What the fitting preview at the route's last part is chosen from on a pointer move.
struct KDuctLastPartPreviewInputs {
    int partKind = -1;            // 0 equipment, 1 route piece, 2 elbow, 3 tee, 5 riser symbol
    int pendingPreviewKind = -1;  // of the route start (equipment: 16 or 17)
    int levelChangeDirection = 0;
    bool atEnd = false;       // the first preview block sits on an end of the last piece
    bool alignReset = false;  // the side alignment was just reset to the centre
    bool planSide = true;     // a plan drawing, or the engine's section-part flag set
    bool riserSymbolStart = false;
    KDuctLastPieceChange change;  // the route core's comparison of the last piece
};

// The preview asked of the preview builder: kind -1 asks for none.
struct KDuctLastPartPreview {
    bool rebuild = false;  // false: the kind has no rule, nothing is redrawn
    int kind = -1;
    bool fromFarEnd = false;        // drawn from the piece's end farther from the first preview
    bool clearLevelChange = false;  // a pending level-change request is dropped
};

// The table by the last part's kind. Route pieces: a level-change direction gives 1 off the
// piece's ends (dropping the request) and direction + 11 otherwise; a height change (only without
// a shape change) 4 / 5 on a plan and 6 / 1 in a section (at an end / elsewhere); a shape change
// 9 / 10; a size change 6 / 7; nothing 1 off an end, at an end 12 / 13 / 0 by the slope sign.
// Elbow symbols none (shape only), 7 (size only) or 2; tees 8 (size only) or 3; riser symbols 18
// while the route starts at one; equipment the pending kind.
KDuctLastPartPreview KDuctCore_PickLastPartPreview(const KDuctLastPartPreviewInputs& in);

// The snap step on a located piece: the snap angle, or, when the piece's whole-degree direction
// is not a multiple of it, the greatest common divisor of the snap angle and the remainder.
int KDuctCore_LocatedSnapStep(int snapAngleDeg, int directionDeg);

// Whether a counter-clockwise angle in whole degrees is 90, 135, 225 or 270 within 1.
bool KDuctCore_IsSnappingCrossAngle(int angleDeg);

// What a located route piece of a section drawing is checked against.
struct KDuctSectionJoinCheck {
    int connectCount = 0;
    int backDirectionDeg = 0;   // from its second to its first connection point, whole degrees
    bool hasPartAngle = false;  // its direction from its first two connection points exists
    int partAngleDeg = 0;
    bool routeHasParts = false;
    bool offAxis = false;  // the route's last part and the piece lie on no one axis in the plan
};
// The string id of the first refusal that applies (1457 sloped, 1458 sloped target, 1459 not on
// one axis, 1460 fewer than two connection points); 0 when the join may go on.
unsigned KDuctCore_PickSectionJoinRefusal(const KDuctSectionJoinCheck& check);

// A level change at an accepted point: with the palette height still at the base, the segment
// length added (request 1) or subtracted (request 2) gives the new palette height (rounded half
// away from zero, heightSet); a height the user typed gives the length |height - base| and stays.
struct KDuctLevelChange {
    double length = 0.0;
    int height = 0;
    bool heightSet = false;
};
KDuctLevelChange KDuctCore_LevelChangeLength(double paletteHeight, double baseValue, int request,
                                             double segmentLength);

namespace tarvo::duct::flex::segment_drag {

inline constexpr int kSegHandled = 0;
inline constexpr int kSegRouteFinished = 1;
inline constexpr int kSegNotLine = -1;
inline constexpr double kSegEqualPoint = 0.5;

// The three kinds of notification after the prelude.
int AcceptSegmentPoint(dragdata& drag, host::ObjectIdList& routeParts, CKDuctView& palette);
int TakeLocatedPart(dragdata& drag, host::ObjectIdList& routeParts, CKDuctView& palette);
int FollowPointer(dragdata& drag, host::ObjectIdList& routeParts, CKDuctView& palette);

// Shared helpers.
double SegRoundHalfAway(double value);
int SegWholeDegrees(double angleRad);
bool SegSamePoint(const host::Point3d& a, const host::Point3d& b, double tolerance);
// The drag's and the palette's recorded base point.
void SegSetBasePoint(dragdata& drag, CKDuctView& palette, const host::Point3d& point);
// The located entities forgotten and picking switched off.
void SegForgetLocated(CDrag& drag);
host::Line* SegRubberBand(const CDrag& drag);

}  // namespace tarvo::duct::flex::segment_drag
