// Arm arcs and polar lines of a fitting's block.
#include "tarvo/duct/plan/arm_arc_lines.h"

#include "hostutil/entities.h"
#include "kxcomn/data/one_turn_steps.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/fitting_geometry_helpers.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"

namespace tarvo::duct {
namespace {

constexpr double kSideStep = 50.0;

}  // namespace

ArmArc JoinArmEnds(double firstDirDeg, double secondDirDeg, const host::Point3d& first,
                   const host::Point3d& second, const int* side)
{
    return JoinArmEndsWithin(DuctCore_GetSymbolLength(), firstDirDeg, secondDirDeg, first, second,
                             side);
}

ArmArc JoinArmEndsWithin(double reach, double firstDirDeg, double secondDirDeg,
                         const host::Point3d& first, const host::Point3d& second, const int* side)
{
    // The parallel form, also kept when the perpendiculars cannot be intersected at all.
    host::Point3d centre;
    double radius = 0.01;
    double startDeg = 0.0;
    double endDeg = 359.0;
    (void)PerpendicularCorner(reach, firstDirDeg, secondDirDeg, first, second, centre, radius,
                              startDeg, endDeg);
    if (side != nullptr) {
        const double changed = *side == 1   ? radius - kSideStep
                               : *side == 2 ? radius + kSideStep
                                            : radius;
        // A radius of 0 or less is no arc the drawing can hold.
        if (changed > 0.0)
            radius = changed;
    }
    return {centre, radius, ApiComn_ConvToRadian(startDeg), ApiComn_ConvToRadian(endDeg)};
}

}  // namespace tarvo::duct

int DuctCore_FitArcToArms(host::Arc& arc, double firstDirDeg, double secondDirDeg,
                          const host::Point3d& first, const host::Point3d& second, const int* side)
{
    const tarvo::duct::ArmArc join =
        tarvo::duct::JoinArmEnds(firstDirDeg, secondDirDeg, first, second, side);
    DuctCore_SetArc(arc, join.centre, join.radius, join.startRad, join.endRad);
    return 0;
}

void DuctCore_SetLinePolar(host::Line& line, double angleDeg, double length,
                           const host::Point3d& start, host::Point3d& end1, host::Point3d& end2)
{
    const host::Point3d from(start.x, start.y, 0.0);
    host::Point3d to;
    RootComn_PointRotation4(from, length, kxcomn::OnceBelowFullTurn(angleDeg), to);
    DuctCore_SetLine(line, from, to);
    end1 = to;
    end2 = to;
}

void DuctCore_SetLineSymbolLength(host::Line& line, double angleDeg, const host::Point3d& start,
                                  host::Point3d& end1, host::Point3d& end2)
{
    DuctCore_SetLinePolar(line, angleDeg, DuctCore_GetSymbolLength(), start, end1, end2);
}
