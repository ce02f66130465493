// Hand-drawn contents of the flexible-duct 45-degree elbow and tee, over the duct's mark points.
#include "tarvo/flexduct/symbols/flex_45_drawings.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/flexduct/kduct/kduct_geometry.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/symbols/mark45_points.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/duct/symbols/symbol_entities.h"
#include "tarvo/flexduct/symbols/flex_symbol_appends.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

namespace {

using host::Point3d;
using tarvo::duct::AppendByBlockSegment;
using tarvo::duct::AppendConnectPoint;
namespace marks = tarvo::duct::symbols;

// The flexible engine brings angles into one turn without rounding them.
double FlexFold45(double angleDeg)
{
    return KXComn_AngleAptitude(angleDeg);
}

// Lines K-J; with the opening on the back side K-M, O'-D and J-E, else K-D, J-N and E-P; then
// D-E and the arm (K, J, D, E the corners top left, top right, bottom left, bottom right).
void DrawFlexBox45(host::BlockRecord& block, const marks::Elbow45Mark& mark)
{
    const auto& [k, j, d, e] = mark.corners;
    AppendByBlockSegment(block, k, j);
    if (!mark.openRight) {
        AppendByBlockSegment(block, k, mark.openUp);
        AppendByBlockSegment(block, mark.openDown, d);
        AppendByBlockSegment(block, j, e);
    } else {
        AppendByBlockSegment(block, k, d);
        AppendByBlockSegment(block, j, mark.openUp);
        AppendByBlockSegment(block, e, mark.openDown);
    }
    AppendByBlockSegment(block, d, e);
    AppendByBlockSegment(block, mark.arm.start, mark.arm.end);
}

}  // namespace

int KDuctCore_Draw45ElbowSymbol(host::BlockRecord& block, int rect, int /*forked*/, int whisker,
                                int upDown, int swingNo, double d1, double d2, Point3d& c1,
                                Point3d& c2)
{
    (void)block.SetOrigin(Point3d());
    const auto& state = tarvo::duct::flex::KDuctEngine();
    const bool box = rect == 1;
    const double armLength =
        box ? state.symbolLength : KDuctCore_CalcBendLegLength(state.bendRadius, 180.0, 45.0);
    const marks::Elbow45Mark mark =
        marks::Elbow45MarkPoints(box, upDown != 0, swingNo != 0, d1, d2, armLength, FlexFold45);
    if (box) {
        DrawFlexBox45(block, mark);
    } else {
        marks::AppendEllipseArc(block, Point3d(), marks::kEllipseMajor, marks::kEllipseMinor,
                                mark.axisDeg, mark.startDeg, mark.endDeg);
        AppendByBlockSegment(block, mark.arm.start, mark.arm.end);
    }
    if (whisker != 0)
        tarvo::flexduct::AppendWhisker(block, mark.armDeg, mark.arm.end);
    AppendConnectPoint(block, mark.first);
    AppendConnectPoint(block, mark.second);
    c1 = mark.first;
    c2 = mark.second;
    return 0;
}

int KDuctCore_Draw45TeeSymbol(host::BlockRecord& block, int rect, int /*forked*/, int /*whisker*/,
                              int upDown, int swingNo, double d1, double d2, double d3, Point3d& c1,
                              Point3d& c2, Point3d& c3)
{
    (void)block.SetOrigin(Point3d());
    const double length = tarvo::duct::flex::KDuctEngine().symbolLength;
    if (rect == 1 || swingNo != 0) {
        // With swingNo the round tee's arms are drawn unturned along x from the centre.
        if (rect != 1)
            for (int i = 0; i < 3; ++i)
                AppendByBlockSegment(block, Point3d(), Point3d(length, 0.0, 0.0));
        for (int i = 0; i < 3; ++i)
            AppendConnectPoint(block, Point3d());
        c1 = c2 = c3 = Point3d();
        return 0;
    }
    const marks::Tee45Mark mark =
        marks::Tee45MarkPoints(upDown != 0, d1, d2, d3, length, FlexFold45);
    for (int part = 0; part < mark.parts; ++part)
        marks::AppendEllipseArc(block, Point3d(), marks::kEllipseMajor, marks::kEllipseMinor,
                                mark.axisDeg, mark.partDeg[part][0], mark.partDeg[part][1]);
    for (const marks::MarkSegment& arm : mark.arms)
        AppendByBlockSegment(block, arm.start, arm.end);
    const auto& [e1, e2, e3] = mark.ends;
    AppendConnectPoint(block, e1);
    AppendConnectPoint(block, e2);
    AppendConnectPoint(block, e3);
    c1 = e1, c2 = e2, c3 = e3;
    return 0;
}
