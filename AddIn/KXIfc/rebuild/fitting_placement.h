// The placement of an imported fitting or part as the main plug-in's makers take it: the view
// number (orientation variant, 1 to 8 and 11 to 16, 0 when no case fits), the insertion point,
// the plan rotation angle and the height, from the object's basis and connection points and its
// main and sub direction vectors.
#pragma once

#include "host/geom/point_vector.h"

#include <optional>
#include <vector>

namespace kxifc {

// Placement kinds of the callers.
enum FittingPlacementKind : int {
    kPlaceEquipment = 0,
    kPlacePart = 1,          // pipe parts and program parts
    kPlaceElbowOrBranch = 2, // duct elbows, tees and branch fittings
    kPlaceStraight = 21,     // reducers, dampers, chambers and the like
    kPlaceFlexibleBend = 23, // three consecutive route points of a flexible duct
};

struct FittingPlacement {
    int view = 0;
    host::Point3d insertion;  // the origin unless a case sets it
    double angle = 0.0;       // degrees in [0, 360)
    double height = 0.0;
    double elbow = 0.0;       // kind 1 without a main vector: the rise angle of a sloped leg
};

// points: P0 (basis point), P1, P2 (connection points) and further ones that do not count;
// missing ones are the origin. main and sub may be replaced by vectors made from the points
// (kinds 1 without a main vector and 23). fittingAngle: the angle of an elbow or branch.
FittingPlacement GetFittingPlacement(int kind, const std::vector<host::Point3d>& points,
                                     host::Point3d& main, host::Point3d& sub,
                                     std::optional<double> fittingAngle = std::nullopt);

// The plan direction of v in [0, 360): components within 0.01 of zero count as zero and a v with
// a vertical component has direction 0.
double PlanDirection(const host::Point3d& v);

}  // namespace kxifc
