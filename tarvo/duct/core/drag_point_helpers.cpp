// Point and line routines of the duct route drag.
#include "tarvo/duct/core/drag_point_helpers.h"

#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/fitting_size_set.h"

#include "host/db/entities/line.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

namespace {

constexpr int kKeepMode = 1;
constexpr int kLeftMode = 2;
constexpr double kRightAngleDeg = 90.0;
constexpr double kFullTurnDeg = 360.0;
constexpr double kHalfTurnDeg = 180.0;
constexpr double kUnitLow = 0.99;
constexpr double kUnitHigh = 1.01;

}  // namespace

double DuctCore_ShiftByHalfWidthDifference(host::Point3d& point, double angleDeg, int mode)
{
    const tarvo::duct::FittingSizeSet& sizes = tarvo::duct::CurrentFittingSizes();
    if (sizes.widthB >= sizes.widthA) {
        const double turn = mode == kLeftMode ? -kRightAngleDeg : kRightAngleDeg;
        point = host::PolarPoint(point, host::DegToRad(angleDeg + turn),
                                 (sizes.widthB - sizes.widthA) / 2.0);
        return 0.0;
    }
    const double difference = sizes.widthA - sizes.widthB;
    if (mode == kKeepMode || mode == kLeftMode)
        return difference;
    point = host::PolarPoint(point, host::DegToRad(angleDeg + kRightAngleDeg), difference / 2.0);
    return 0.0;
}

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
    if (angleDeg >= kFullTurnDeg)
        angleDeg -= kFullTurnDeg;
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
    double segmentDeg = host::RadToDeg(host::AngleOf(first, second));
    if (segmentDeg >= kHalfTurnDeg)
        segmentDeg -= kHalfTurnDeg;
    const double directionRad = host::DegToRad(segmentDeg + angleDeg);
    const host::Point3d origin = translateTo != nullptr ? *translateTo : first;
    newFirst = host::PolarPoint(origin, directionRad, distance);
    newSecond = newFirst + (second - first);
}
