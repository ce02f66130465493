// The rebuild path of the flexible-duct fitting block regeneration: the member's geometry
// calculator draws the fitting as shape-library groups, the groups become the definition's
// entities, the arm ends are taken from the connection points found and turned about the centre
// by the fitting's rotation (an end left at the centre stays there); without groups the member's
// in-place updater runs instead. Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <functional>
#include <span>
#include <vector>

struct KXGroup;
namespace host {
class BlockRecord;
}  // namespace host

namespace tarvo::duct::flex {

// How one member rebuilds.
struct RegenRebuildSteps {
    // Set the definition's origin to (0,0,0) first.
    bool resetOrigin = false;
    // The member's calculator: its groups (null: none drawn) and its rotation in degrees.
    std::function<KXGroup*(double& rotationDeg)> calculate;
    // The arm ends from the connection points collected in drawing order (created points are not
    // among them), before the rotation; a rule that finds too few leaves the ends as they are.
    std::function<void(const std::vector<host::Point3d>& points, std::span<host::Point3d> local)>
        takeArms;
    // After the turn: a member's own matching of the turned ends (null: none).
    std::function<void(const std::vector<host::Point3d>& points, std::span<host::Point3d> local)>
        afterTurn;
    // The rotation the member reports from the calculator's.
    std::function<double(double calculatedDeg)> rotation;
    // Outline lines through a connection point go to "_KX_TEMP" after the append.
    bool sideRelayering = false;
    // The ends turn by the rotation the member reports rather than by the calculator's.
    bool turnByReported = false;
    // The member's in-place updater, run when no groups came back (rotation 0).
    std::function<int(std::span<host::Point3d> local)> fallback;
};

// Rebuilds the definition (open for write). rotationDeg gets the member's rotation (0 after the
// fallback). The append's result, or the fallback's; the groups are freed in every case.
int RebuildFromGroups(host::BlockRecord& record, const RegenRebuildSteps& steps,
                      std::span<host::Point3d> local, double& rotationDeg);

// The ends rule most members share: when at least as many connection points came as the member
// has arms, arm i takes point i; fewer leave the ends as they are.
void TakePointsInOrder(const std::vector<host::Point3d>& points, std::span<host::Point3d> local);

// An angle in degrees brought into 0 to below 360.
double BelowFullTurn(double angleDeg);

}  // namespace tarvo::duct::flex

// The branch fitting's rebuilder: KDuctCore_CalcTeeGeometry with the shape, form and kind values;
// with more than two connection points arm 1 takes point 1, arm 2 point 3 and arm 3 point 2,
// turned by the calculator's rotation, then each arm the point whose whole-degree direction from
// the centre is the arm's own; without groups KDuctCore_UpdateTeeBlockArms with no offsets, scale
// 1 and the engine's whisker flag.
int KDuctCore_RebuildCheeseBlock(host::BlockRecord& record, int shape, int form, int kind,
                                 const host::Point3d& centre, const double (&armDeg)[3],
                                 host::Point3d (&localArms)[3], double& rotationDeg,
                                 int roundBranch, int teeKind, int branchType);
