// The geometry of a pipe route between two parts' ports: the port record of a connection point,
// the tests of which way a port faces, and the vertices of the route from one port to the other
// with one bend or two. Shared by the two-part connection and the automatic bends while drawing.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The part's port record attribute (such as "SPP2"), or its SPPX when that is empty.
std::wstring CPipeView_GetPortRecord(host::ObjectId part, const std::wstring& attribute);

// Whether point lies ahead of base in the plan direction (radians): on the right of the line
// from base in direction + 90 degrees; a point on that line is not ahead.
bool PipeComn_IsAhead(double directionRad, const host::Point3d& base, const host::Point3d& point);
// Whether two ports need a crank (two bends beside each other): with routeEnd, not when either
// port lies ahead of the other; without it, not when the directions differ by more than 0.5
// degrees. Then when the directions are parallel (within 0.5 degrees) and P1-P2 is not.
bool PipeComn_NeedsCrank(double alphaRad, double betaRad, const host::Point3d& p1,
                         const host::Point3d& p2, bool routeEnd);
// Whether the direction P1 to P2 in degrees, taken as fmod(degrees + 90, 90), is below 0.2.
bool PipeComn_IsAxisAligned(const host::Point3d& p1, const host::Point3d& p2);
// True when the port directions are parallel (within 0.5 degrees); otherwise only when each port
// lies ahead of the other.
bool PipeComn_PortsCanJoin(double alphaRad, double betaRad, const host::Point3d& p1,
                           const host::Point3d& p2);
// The plan direction a vertical port at P leaves in: toward the nearer to Q of the meetings of
// the horizontal and the vertical line through P with the line through Q in direction
// thetaRad (the vertical one on a tie); 0 when neither meets.
double CPipeView_GetRiserLeaveDirection(const host::Point3d& p, const host::Point3d& q,
                                        double thetaRad);
// Whether the first part's port (nearest its pick point) is smaller than the second's: the
// port record's field 4 when it has six fields, else the first "x" field of SSP1. False when
// either part is a route piece.
bool CPipeView_FirstPortIsSmaller(host::ObjectId first, host::ObjectId second,
                                  const host::Point3d& firstPick, const host::Point3d& secondPick);

namespace tarvo::pipe {

// The two ends of a two-part route, ordered (the first never a route piece).
struct TwoPartEnds {
    host::Point3d p1, p2;    // the ports
    double alphaRad = 0;     // the direction the route leaves the first port in
    double betaRad = 0;      // the direction it leaves the second port in
    bool vertical = false;   // a port code "E" still counts
    bool endIsPiece = false; // the second part is a route piece from e1 to e2
    host::Point3d e1, e2;
    double startSize = 0;    // the first port's size
    double startHeight = 0;  // NA, NB
    double endHeight = 0;
    bool swappedBySize = false;
};

struct TwoPartPlan {
    int status = 0;  // 0, 1 cancelled at the bend position, -4 no bend found
    std::vector<host::Point3d> vertices;
    bool endsOnPiece = false;  // the route ends where the first port's line meets the piece
};

// The bend position asked for, given the default; none when the user cancelled.
using BendPositionAsk = std::function<std::optional<host::Point3d>(const host::Point3d&)>;

// The vertices from the first port to the second: one bend where the port lines meet ahead of
// both ports, else two bends across the bend position; a tail point 300 before the second port
// (the middle of the last segment when that is shorter); the first two vertices (three after
// a swap by size with two bends) at the first height, the rest at the second.
TwoPartPlan PlanTwoPartRoute(const TwoPartEnds& ends, const BendPositionAsk& askBend);

}  // namespace tarvo::pipe
