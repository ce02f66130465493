// Joining two pipe routes of different heights: a connecting piece from the lower route to the
// upper one with a joint elbow at each of its ends, the routes rebuilt to the elbows and all of
// it in one route group. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::pipe {

// The plan-angle tolerance of the route connection: the number after ",TOL=" in the option
// text, else 0.05 degrees.
double RouteConnectTolerance(const std::wstring& option);

// The folded plan bend angles at the two joints from the raw differences of direction (each
// 0 to 360): above 270 a bend becomes 360 minus it; a bend above 90 takes the other one's value
// (the low one's raw, the high one's already folded).
struct JointBends {
    double low = 0;
    double high = 0;
};
JointBends FoldJointBends(double rawLow, double rawHigh);

// The true (3D) bend of a joint whose plan bend is planDeg on a connecting piece of plan length
// planLength rising by rise: 90 when the piece runs almost across the bend.
double TrueJointBend(double planDeg, double planLength, double rise);

}  // namespace tarvo::pipe

// The angle in degrees plus 0.00001, rounded to four decimals.
double PipeComn_RoundDeg4(double angleDeg);

// Connects the two routes (mode 0 command, 1 while drawing, 2 from the route engine with an
// existing connecting piece in holder). endAlignment and overlap come from the picking; rMode
// is the palette's R button; pickPoints and pickOrder are the picks (pickOrder the first picked
// route first; empty pick points while drawing). made (may be null) gets the connecting piece
// and the joints; holder (may be null) the connecting piece. The connection is made whole or
// not at all: when a joint fails, every part made for it is erased again. 0 connected; -1 with a
// warning box, or silently for anything but two routes and for equal heights.
int PipeComn_RouteConnect(int mode, int endAlignment, int overlap, int rMode,
                          const std::vector<host::Point3d>& pickPoints,
                          const host::ObjectIdList& pickOrder, const host::ObjectIdList& routes,
                          host::ObjectIdList* made, host::ObjectId* holder);

// The engine while a route is drawn: the routes as they are afterwards come back in first and
// second (a rebuilt route gets a new id). Nothing in a linked section drawing. The engine's
// result.
int PipeComn_RouteConnectWhileDrawing(int mode, int rMode, host::ObjectId& first,
                                      host::ObjectId& second, host::ObjectIdList* made);
