// Single-line 45-degree elbow and tee symbols.
#include "tarvo/duct/symbols/symbols_45.h"

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/symbols/mark45_points.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

namespace {

using host::Point3d;
using namespace tarvo::duct;
using namespace tarvo::duct::symbols;

// The box's edges in the symbol's order: the two short sides, the open side in two pieces from
// its corners, the whole side, then the leg.
void DrawBoxMark(host::BlockRecord& record, const Elbow45Mark& mark)
{
    // The four corners bind in the order the mark holds them, as references into mark, so this
    // order has to follow the order of its corners member.
    const auto& [tl, tr, bl, br] = mark.corners;
    AppendByBlockSegment(record, tl, tr);
    AppendByBlockSegment(record, bl, br);
    // With openRight set the two pieces start from tr and br and the whole side below is tl to bl;
    // otherwise they start from tl and bl and the whole side is tr to br. The three choices must
    // test the same flag, or one long side is drawn over and the other left out.
    AppendByBlockSegment(record, mark.openRight ? tr : tl, mark.openUp);
    AppendByBlockSegment(record, mark.openRight ? br : bl, mark.openDown);
    if (mark.openRight)
        AppendByBlockSegment(record, tl, bl);
    else
        AppendByBlockSegment(record, tr, br);
    AppendByBlockSegment(record, mark.arm.start, mark.arm.end);
}

// The ellipse is centred on the block's origin and turned by axisDeg, with only the stretch from
// startDeg to endDeg drawn. The leg comes from the same mark, so both turn together.
void DrawEllipseMark(host::BlockRecord& record, const Elbow45Mark& mark)
{
    AppendEllipseArc(record, Point3d(), kEllipseMajor, kEllipseMinor, mark.axisDeg, mark.startDeg,
                     mark.endDeg);
    AppendByBlockSegment(record, mark.arm.start, mark.arm.end);
}

}  // namespace

int DuctCore_Draw45Symbol(host::BlockRecord& record, int shape, int /*branchForm*/, int whisker,
                          int upDown, int swingNo, double arm1Deg, double arm2Deg, Point3d& first,
                          Point3d& second)
{
    // All the geometry is settled in this one call, and the rest only draws it. upDown and swingNo
    // shrink to flags here, so -1 or 2 acts as 1.
    const Elbow45Mark mark = Elbow45MarkPoints(shape != 0, upDown != 0, swingNo != 0, arm1Deg,
                                               arm2Deg, DuctCore_GetSymbolLength(), FoldAngle);
    if (shape != 0)
        DrawBoxMark(record, mark);
    else
        DrawEllipseMark(record, mark);
    // The caller gets the same points that become connection points below, so a part joined at
    // first or second meets the symbol exactly.
    first = mark.first;
    second = mark.second;
    AppendEndTick(record, whisker, mark.armDeg, mark.arm.end);
    AppendConnectPoint(record, first);
    AppendConnectPoint(record, second);
    return 0;
}

// Forwards everything unchanged; junctionShape lands in the parameter the symbol does not read, so
// it has no effect on the drawing.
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
    // A rectangular tee ends here whatever its swingNo, a round one only with a non-zero swingNo.
    // Shape 0 with swingNo 1 gets three legs lying on each other from (0, 0) to (L, 0); shape 1
    // gets no lines at all.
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

    // Only shape 0 with swingNo 0 comes this far, which is why neither is passed on.
    const Tee45Mark mark = Tee45MarkPoints(upDown != 0, arm1Deg, arm2Deg, arm3Deg, length, FoldAngle);
    for (const MarkSegment& arm : mark.arms)
        AppendByBlockSegment(record, arm.start, arm.end);
    // parts tells how many rows of partDeg are to be drawn, so the loop stops there instead of
    // running over the whole array.
    for (int part = 0; part < mark.parts; ++part)
        AppendEllipseArc(record, Point3d(), kEllipseMajor, kEllipseMinor, mark.axisDeg,
                         mark.partDeg[part][0], mark.partDeg[part][1]);
    const auto& [end1, end2, end3] = mark.ends;
    AppendConnectPoint(record, end1);
    AppendConnectPoint(record, end2);
    AppendConnectPoint(record, end3);
    first = end1, second = end2, third = end3;
    return 0;
}
