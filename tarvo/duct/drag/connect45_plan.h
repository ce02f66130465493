// Where a straight duct route piece falls onto a lower equipment port with two 45-degree
// fittings: the refusals and the two fitting points measured back from the port.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::duct {

// The distance from the port within which the fall is placed; also the shortest piece (it must
// be longer) that can take one.
inline constexpr double kConnect45Reach = 600.0;

struct Connect45Plan {
    bool refused = false;
    std::vector<unsigned> messages;  // string ids of the reasons printed, in id order
    double upperBack = 0.0;          // distance of U (the upper fitting) back from the port
    double lowerBack = 0.0;          // distance of T (the lower fitting) back from the port
    host::Point3d upper;             // U and T: the port moved back along the route
    host::Point3d lower;
    double portHeight = 0.0;  // the bottom height the second leg ends at
};

// pieceLength: the route piece's length; routeHeight and portHeight: bottom heights of the piece
// and the port; arm: the arm length of one 45-degree fitting; backDirDeg: the direction from the
// port back along the route. Refused when the heights are equal, the route is not above the port
// by at least two arms + 10, or the piece is not longer than the reach (or than that minimum drop
// plus the drop); the messages name each reason that holds.
Connect45Plan PlanConnect45(double pieceLength, double routeHeight, double portHeight, double arm,
                            const host::Point3d& port, double backDirDeg);

}  // namespace tarvo::duct
