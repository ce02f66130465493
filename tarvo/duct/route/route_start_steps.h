// The steps of the route start on a located object, shared by the start callback and its
// per-kind starts. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CDrag;
namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

namespace tarvo::duct {

struct DuctRouteState;

inline constexpr int kStartTaken = 0;
inline constexpr int kStartNotTaken = 1;
inline constexpr int kStartRefused3DRise = -2;

// One start on a located object.
struct RouteStartCall {
    dragdata& data;
    CDrag& drag;
    tarvo::duct::DuctPaletteModel& palette;
    DuctRouteState& route;
    host::ObjectIdList& routeObjects;
    host::ObjectId object;  // the located object
    host::Point3d point;    // the current point P
    bool section = false;   // the current document is a section drawing
};

// The start on a located object in a section drawing: the snap angle, the start mode (a
// vertical or level piece, or any other object) and the section switches. kStartTaken when the
// start goes on; otherwise the result the start returns at once (located objects forgotten).
int TakeSectionStart(RouteStartCall& call, bool& goOn);
// The same in a plan drawing: the distance display and the two fitting switches enabled.
void TakePlanStart(RouteStartCall& call);

// A section start takes the located object's level into the palette's FL and its view
// direction (KX_PLANE element 1) into the section-direction list and the route state.
void TakeSectionLevelAndDirection(RouteStartCall& call);

// A section start on a vertical piece: its slope cleared, the section direction, whether the
// piece is seen with width and depth swapped, and a plan counterpart without a level given the
// level the section assumes.
void TakeSectionVerticalPiece(RouteStartCall& call);

// The starts by the located object's kind: the start point w handed on, and the result
// (kStartTaken when the route goes on to its completion).
int StartOnEquipment(RouteStartCall& call, host::Point3d& w);
int StartOnElbow(RouteStartCall& call, host::Point3d& w);
int StartOnTee(RouteStartCall& call, host::Point3d& w);
int StartOnCross(RouteStartCall& call, host::Point3d& w);
int StartOnRiserSymbol(RouteStartCall& call, host::Point3d& w);
int StartOnHopper(RouteStartCall& call, host::Point3d& w);
int StartOnOtherPart(RouteStartCall& call, host::Point3d& w);

// Whether a hopper symbol starts by its own rule: the customer variant RVM or the option
// KATABUNNKIFROMHOPPER, and a rectangular located part.
bool HopperStartsItsOwnWay(const RouteStartCall& call);

// A sloped straight piece (S402 not 0, no section start, no 3D rotation data): the rise or drop
// the route continues with from w, the start height and the preview from its far end.
void TakeSlopedStart(RouteStartCall& call, const host::Point3d& w);

// With the option ROUTE_INITANGLE "ON" the drag's base angle becomes the piece's direction.
void TakeInitialAngle(RouteStartCall& call);

// The located object's attribute rows for the route (mode 0 or 1), and the palette's size and
// height lists announced again.
void TakeRelocationAttrs(RouteStartCall& call, int mode);

}  // namespace tarvo::duct
