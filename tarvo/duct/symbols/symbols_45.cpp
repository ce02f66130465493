// Single-line 45-degree elbow and tee symbols.
#include "tarvo/duct/symbols/symbols_45.h"

#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/route_geometry.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <utility>

namespace {

using host::Point3d;
using namespace tarvo::duct;
using namespace tarvo::duct::symbols;

constexpr double kRectHalfWidth = 50.0;    // the rectangular mark: 100 wide ...
constexpr double kRectHalfLength = 100.0;  // ... and 200 long
constexpr double kEllipseMajor = 80.0;
constexpr double kEllipseMinor = 40.0;

// E(t): the ellipse about O whose long axis lies along t + 90.
double MajorAxisDeg(double armDeg)
{
    return FoldAngle(armDeg + 90.0);
}

struct RectMark {
    Point3d j, k, c, d;  // corners: top left, top right, bottom left, bottom right
};

RectMark TurnedRect(double angleDeg)
{
    const auto [j, k, c, d] = TurnedCorners(kRectHalfWidth, kRectHalfLength, angleDeg);
    return {j, k, c, d};
}

void Draw45Rect(host::BlockRecord& record, bool upDown, bool swing, double arm1Deg,
                double arm2Deg, Point3d& legEnd, Point3d& first, Point3d& second)
{
    const double markDeg = swing ? arm1Deg : arm2Deg;
    legEnd = TurnedPoint(DuctCore_GetSymbolLength(), 0.0, swing ? arm2Deg : arm1Deg);
    const RectMark mark = TurnedRect(markDeg);
    AppendByBlockSegment(record, mark.j, mark.k);
    AppendByBlockSegment(record, mark.c, mark.d);
    const bool splitLeft = upDown != swing;
    const double splitX = splitLeft ? -kRectHalfWidth : kRectHalfWidth;
    AppendByBlockSegment(record, TurnedPoint(splitX, kRectHalfLength, markDeg), TurnedPoint(splitX, kGapHalf, markDeg));
    AppendByBlockSegment(record, TurnedPoint(splitX, -kRectHalfLength, markDeg), TurnedPoint(splitX, -kGapHalf, markDeg));
    if (splitLeft)
        AppendByBlockSegment(record, mark.k, mark.d);
    else
        AppendByBlockSegment(record, mark.j, mark.c);

    Point3d legStart;
    if (upDown == swing)
        DuctCore_IntersectLineWithQuad(legStart, Point3d(), mark.j, mark.k, mark.c, mark.d,
                                       Point3d(), legEnd);
    AppendByBlockSegment(record, legStart, legEnd);

    if (upDown && swing) {
        first = Point3d(), second = legEnd;
    } else if (swing) {
        first = TurnedPoint(kRectHalfWidth, 0.0, arm1Deg), second = legEnd;
    } else if (upDown) {
        first = legEnd, second = TurnedPoint(kRectHalfWidth, 0.0, arm2Deg);
    } else {
        first = legEnd, second = Point3d();
    }
}

void Draw45Round(host::BlockRecord& record, bool upDown, bool swing, double arm1Deg,
                 double arm2Deg, Point3d& legEnd, Point3d& first, Point3d& second)
{
    const double length = DuctCore_GetSymbolLength();
    // The ellipse lies about the arm that does not carry the leg.
    const double markArmDeg = swing ? arm1Deg : arm2Deg;
    const double majorDeg = MajorAxisDeg(markArmDeg);
    legEnd = TurnedPoint(length, 0.0, swing ? arm2Deg : arm1Deg);
    // Open toward the mark arm's back when the leg starts at O, toward the arm itself when the
    // leg starts on the ellipse.
    const bool legFromOrigin = upDown != swing;
    if (legFromOrigin)
        AppendEllipseArc(record, Point3d(), kEllipseMajor, kEllipseMinor, majorDeg, 150.0, 30.0);
    else
        AppendEllipseArc(record, Point3d(), kEllipseMajor, kEllipseMinor, majorDeg, 330.0, 210.0);
    const Point3d legStart =
        legFromOrigin
            ? Point3d()
            : EllipseCrossingOr(Point3d(), legEnd, kEllipseMajor, kEllipseMinor, majorDeg, Point3d());
    AppendByBlockSegment(record, legStart, legEnd);

    if (legFromOrigin) {
        // The crossing of the mark arm's direction with its ellipse.
        const Point3d onMark = EllipseCrossingOr(Point3d(), TurnedPoint(length, 0.0, markArmDeg),
                                                 kEllipseMajor, kEllipseMinor, majorDeg, Point3d());
        if (upDown)
            first = legEnd, second = onMark;
        else
            first = onMark, second = legEnd;
    } else {
        first = Point3d(), second = legEnd;
    }
}

}  // namespace

int DuctCore_Draw45Symbol(host::BlockRecord& record, int shape, int /*branchForm*/, int whisker,
                          int upDown, int swingNo, double arm1Deg, double arm2Deg, Point3d& first,
                          Point3d& second)
{
    const bool swing = swingNo != 0;
    Point3d legEnd;
    if (shape != 0)
        Draw45Rect(record, upDown != 0, swing, arm1Deg, arm2Deg, legEnd, first, second);
    else
        Draw45Round(record, upDown != 0, swing, arm1Deg, arm2Deg, legEnd, first, second);
    AppendEndTick(record, whisker, swing ? arm2Deg : arm1Deg, legEnd);
    AppendConnectPoint(record, first);
    AppendConnectPoint(record, second);
    return 0;
}

int DuctCore_Draw45ElbowSymbol(host::BlockRecord& record, int shape, int junctionShape,
                               int whisker, int upDown, int swingNo, double direction1Deg,
                               double direction2Deg, Point3d& armEnd1, Point3d& armEnd2)
{
    return DuctCore_Draw45Symbol(record, shape, junctionShape, whisker, upDown, swingNo,
                                 direction1Deg, direction2Deg, armEnd1, armEnd2);
}

int DuctCore_Draw45TeeSymbol(host::BlockRecord& record, int shape, int /*branchForm*/,
                             int /*whisker*/, int upDown, int swingNo, double arm1Deg,
                             double arm2Deg, double arm3Deg, Point3d& first, Point3d& second,
                             Point3d& third)
{
    const double length = DuctCore_GetSymbolLength();
    if (shape != 0 || swingNo != 0) {
        if (shape == 0) {
            // Left as the family has it: three unturned legs along x.
            for (int i = 0; i < 3; ++i)
                AppendByBlockSegment(record, Point3d(), Point3d(length, 0.0, 0.0));
        }
        for (int i = 0; i < 3; ++i)
            AppendConnectPoint(record, Point3d());
        first = second = third = Point3d();
        return 0;
    }

    const double majorDeg = MajorAxisDeg(arm3Deg);
    const Point3d end1 = TurnedPoint(length, 0.0, arm1Deg);
    const Point3d end2 = TurnedPoint(length, 0.0, arm2Deg);
    const Point3d end3 = TurnedPoint(length, 0.0, arm3Deg);
    auto onEllipse = [&](const Point3d& end) {
        return EllipseCrossingOr(Point3d(), end, kEllipseMajor, kEllipseMinor, majorDeg, Point3d());
    };
    if (upDown == 0) {
        AppendByBlockSegment(record, Point3d(), end3);
        AppendByBlockSegment(record, onEllipse(end1), end1);
        AppendByBlockSegment(record, onEllipse(end2), end2);
        AppendEllipseArc(record, Point3d(), kEllipseMajor, kEllipseMinor, majorDeg, 330.0, 210.0);
    } else {
        AppendByBlockSegment(record, onEllipse(end3), end3);
        AppendByBlockSegment(record, Point3d(), end1);
        AppendByBlockSegment(record, Point3d(), end2);
        const double low = std::min(arm1Deg, arm2Deg);
        const double high = std::max(arm1Deg, arm2Deg);
        const double axisDeg = arm3Deg + 90.0;
        double g = FoldAngle(low + 30.0 - axisDeg);
        double h = FoldAngle(high - 30.0 - axisDeg);
        double f = FoldAngle(low - 30.0 - axisDeg);
        double k = FoldAngle(high + 30.0 - axisDeg);
        OrderMinorSweep(g, h);
        OrderMinorSweep(f, k);
        AppendEllipseArc(record, Point3d(), kEllipseMajor, kEllipseMinor, majorDeg, g, h);
        AppendEllipseArc(record, Point3d(), kEllipseMajor, kEllipseMinor, majorDeg, f, k);
    }
    AppendConnectPoint(record, end1);
    AppendConnectPoint(record, end2);
    AppendConnectPoint(record, end3);
    first = end1, second = end2, third = end3;
    return 0;
}
