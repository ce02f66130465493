// Point and line routines of the duct route drag.
#include "tarvo/duct/core/drag_point_helpers.h"

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/route_drag_geometry.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entities/line.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"
#include "hostutil/drag/drag_angles.h"

namespace {

using hostutil::drag::kFullTurnDeg;
constexpr double kHalfTurnDeg = 180.0;
constexpr double kUnitLow = 0.99;
constexpr double kUnitHigh = 1.01;

}  // namespace

// Moves the point in place and passes on the callee's result, which can be an unapplied
// difference.
double DuctCore_ShiftByHalfWidthDifference(host::Point3d& point, double angleDeg, int mode)
{
    return DuctCore_OffsetForSizeChange(point, angleDeg, mode);
}

// Each band includes its limits: 0.995 becomes 1 and -1.01 becomes -1, while 0.98 passes through
// unchanged.
double DuctCore_SnapUnitValue(double ratio)
{
    if (ratio >= kUnitLow && ratio <= kUnitHigh)
        return 1.0;
    if (ratio >= -kUnitHigh && ratio <= -kUnitLow)
        return -1.0;
    return ratio;
}

void DuctCore_MoveArmLine(host::Line* line, const host::Point3d& start, double angleDeg,
                          double length, host::Point3d& end, host::Point3d& endAgain)
{
    // Takes off one turn only: 450 becomes 90. Negative angles pass as they are.
    if (angleDeg >= kFullTurnDeg)
        angleDeg -= kFullTurnDeg;
    // The start's height is dropped, so the line's start can differ from the point passed in.
    const host::Point3d flatStart(start.x, start.y, 0.0);
    end = host::PolarPoint(flatStart, host::DegToRad(angleDeg), length);
    endAgain = end;
    if (line != nullptr) {
        (void)line->SetStart(flatStart);
        (void)line->SetEnd(end);
    }
}

void DuctCore_MoveArmLineFixed(host::Line* line, const host::Point3d& start, double angleDeg,
                               host::Point3d& end, host::Point3d& endAgain)
{
    DuctCore_MoveArmLine(line, start, angleDeg, DuctCore_GetSymbolLength(), end, endAgain);
}

void DuctCore_OffsetSegment(const host::Point3d& first, const host::Point3d& second,
                            double distance, double angleDeg, host::Point3d& newFirst,
                            host::Point3d& newSecond, const host::Point3d* translateTo)
{
    // Folding makes the shift independent of drawing order: segments at 90 and 270 both count as
    // 90, so an angleDeg of 90 moves either towards 180.
    double segmentDeg = host::RadToDeg(host::AngleOf(first, second));
    if (segmentDeg >= kHalfTurnDeg)
        segmentDeg -= kHalfTurnDeg;
    const double directionRad = host::DegToRad(segmentDeg + angleDeg);
    const host::Point3d origin = translateTo != nullptr ? *translateTo : first;
    newFirst = host::PolarPoint(origin, directionRad, distance);
    // first and second are read again after newFirst is written, so newFirst must not be the same
    // object as either of them.
    newSecond = newFirst + (second - first);
}
