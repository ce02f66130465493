// The bend that turns the meeting of two wiring pieces into a rounded corner: a bend block where
// the two pieces, extended, cross, and both pieces rebuilt to meet it. Main thread only.
#pragma once

#include "host/db/ids.h"

// Joins the two pieces by a bend of the radius, shrunk as FilletWithShrinkingRadius shrinks it.
// The bend takes the first piece's display and records (S304 "-"). Pieces that do not cross
// (parallel or in line) or leave no room for a bend stay as they are.
void JoinWiringPiecesWithArc(host::ObjectId first, host::ObjectId second, double radius);
// The same under the name the route repair calls it by.
void Wiring_JoinWithBend(host::ObjectId first, host::ObjectId second, double radius);

namespace tarvo::wiring {

// The radius of the bend the joint command and the route repair put between two pieces.
inline constexpr double kJointBendRadius = 150.0;

// The bend JoinWiringPiecesWithArc made, with the rebuilt pieces; a null bend when none.
struct ArcJoint {
    host::ObjectId bend;
    host::ObjectIdList rebuilt;
    double radius = 0.0;
};
ArcJoint JoinPiecesWithArc(host::ObjectId first, host::ObjectId second, double radius);

}  // namespace tarvo::wiring
