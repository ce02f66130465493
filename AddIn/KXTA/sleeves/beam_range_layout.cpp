/*
 * Computes the plan geometry and level values that the drawing code turns into entities. Both
 * layouts start from the beam's two edges, step in from the ends by the end zone and subtract a
 * centre, so the results are block coordinates and the centre is the insertion point. The range
 * and the texts have different centres, so their points cannot be mixed.
 */
#include "AddIn/KXTA/sleeves/beam_range_layout.h"

#include "AddIn/KXTA/geom/plan_geometry.h"

#include <numbers>

namespace kxta {

namespace {

constexpr int kLayoutRcMaterial = 1;
constexpr int kLayoutLeftOfSegment = -1;

host::Point3d LayoutMovedBy(const host::Point3d& p, double angle, double d)
{
    host::Point3d out;
    PolarPoint(p, angle, d, out);
    return out;
}

// The shift is in plan: z passes through unchanged.
host::Point3d LayoutShiftedBack(const host::Point3d& p, const host::Point3d& centre)
{
    return {p.x - centre.x, p.y - centre.y, p.z};
}

}  // namespace

double BeamEndZone(const BeamInfo& beam)
{
    return beam.material == kLayoutRcMaterial ? beam.depth : kSteelEndZone;
}

// Edge 2 must run the same way as edge 1, since one direction serves both. For a steel beam with
// edge 1 from (0,0) to (8000,0) and edge 2 from (0,300) to (8000,300), the centre is (4000,150),
// P1 is (1550-4000, 0-150) = (-2450,-150) and P4 is (2450,150).
BeamRangeOutline BeamRangeOutlineOf(const BeamInfo& beam)
{
    const double theta = PlanDirection(beam.edge1Start, beam.edge1End);
    const double z = BeamEndZone(beam);
    BeamRangeOutline outline;
    PlanMidpoint(beam.edge1Start, beam.edge2End, outline.centre);
    // Moving back along theta is moving forward along the opposite direction.
    const double back = theta + std::numbers::pi;
    outline.corners = {LayoutShiftedBack(LayoutMovedBy(beam.edge1Start, theta, z), outline.centre),
                       LayoutShiftedBack(LayoutMovedBy(beam.edge2Start, theta, z), outline.centre),
                       LayoutShiftedBack(LayoutMovedBy(beam.edge1End, back, z), outline.centre),
                       LayoutShiftedBack(LayoutMovedBy(beam.edge2End, back, z), outline.centre)};
    return outline;
}

BeamLevelLayout BeamLevelLayoutOf(const BeamInfo& beam, double height, double allowance)
{
    // The texts run along the edge that the other one lies to the right of, read from its start.
    const bool edge2Left = ClassifyPointToSegment(beam.edge1Start, beam.edge1End,
                                                  beam.edge2Start) == kLayoutLeftOfSegment;
    const host::Point3d& baseStart = edge2Left ? beam.edge2Start : beam.edge1Start;
    const host::Point3d& baseEnd = edge2Left ? beam.edge2End : beam.edge1End;
    const host::Point3d& otherEnd = edge2Left ? beam.edge1End : beam.edge2End;

    BeamLevelLayout layout;
    layout.rotation = PlanDirection(baseStart, baseEnd);
    // The texts are right-aligned, so they end half a text height short of the range's end: for
    // height 150 on a steel beam, 75 + 1550 = 1625 back from the beam end.
    const double k = height / 2.0 + BeamEndZone(beam);
    const double back = layout.rotation + std::numbers::pi;
    host::Point3d top = LayoutMovedBy(baseEnd, back, k);
    host::Point3d bottom = LayoutMovedBy(otherEnd, back, k);
    PlanMidpoint(top, bottom, layout.centre);
    top = LayoutShiftedBack(top, layout.centre);
    bottom = LayoutShiftedBack(bottom, layout.centre);
    host::Point3d middle;
    // Taken after the shift, so the CNT text falls on the block's own origin in plan.
    PlanMidpoint(top, bottom, middle);

    const double b = beam.bottomLevel, d = beam.depth;
    // With bottom level 2400, depth 600 and allowance 200: TOP = 2800, CNT = 2700, BTM = 2600.
    layout.texts = {BeamLevelText{b + d - allowance, top}, BeamLevelText{b + d / 2.0, middle},
                    BeamLevelText{b + allowance, bottom}};
    return layout;
}

}  // namespace kxta
